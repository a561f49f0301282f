#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Stored settings. A key holds one type; reading it as another type converts an int (to text or a float)
// and otherwise gives the default (logged once per key). Reads and writes go to an in-memory copy on the
// main thread; FrameCommit hands each frame's changes to a writer thread, which commits them to SQLite
// ("settings.db", WAL, synchronous=NORMAL) in one transaction at most every 200 ms, and at once after
// Save(). A frame's changes are always committed together. The main thread never waits on the disk,
// except in Open and Close. A store that cannot be used (damaged, cut short, without its table, of
// another schema, a folder) is logged, moved aside ("settings.db.corrupt-<unix time>") and replaced by an
// empty one; one whose table has other columns besides key and value is moved aside too, its keys carried
// into the new store. Not open = in-memory only. A store that cannot be opened or written tells the player
// (StoreNotice) and keeps the reason in WriteFailure.
class Settings {
public:
    // Loads the store in dataDir (closing any open one). Values set while no store was open are kept and
    // written to it.
    static void Open(const std::filesystem::path& dataDir);
    static void Close();  // commits everything, joins the writer, empties the in-memory copy
    // Ends the store as a killed process leaves it: what Save asked for reaches the disk, changes still
    // waiting for the writer's interval are lost. Empties the in-memory copy.
    static void Abandon();
    static bool IsOpen();
    static std::filesystem::path DatabasePath();  // empty when not open

    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int v);
    static float GetFloat(std::string_view key, float def = 0);
    static void SetFloat(std::string_view key, float v);
    static std::string GetString(std::string_view key, std::string def = {});
    static void SetString(std::string_view key, std::string_view v);
    // True when the key holds text equal to `text`; compares in place, copies nothing.
    static bool StringIs(std::string_view key, std::string_view text);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static void Save();         // commit now (asynchronously on the writer); inside a frame, at its end
    static void BeginFrame();   // called by the frame loop as a frame starts
    static void FrameCommit();  // called by the frame loop as a frame ends: hands its changes to the writer
    static void Flush();        // waits until the writer has committed everything handed so far
    // Why the settings are not on disk: the last write failed, or no store could be opened (the settings
    // then live in memory only). Empty while writing works.
    static std::string WriteFailure();
};

}  // namespace engine

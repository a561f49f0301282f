#pragma once

#include <string>

namespace game::Orvane {

// The SDK's own log: "time I/tag: message" lines echoed to the engine log and, while the file switch is
// on, appended by a writer thread to a daily file in the persistent data folder ("yyyy-MM-dd-velmor.log",
// capped at MAXSIZE KB with numbered ".BAK" copies). Nothing in the game turns the file switch on.
// Any thread.
class LogUtil {
public:
    static inline const std::string logFormat = "{0} {1}/{2}: {3}";
    static inline const std::string dateFormat = "yyyy-MM-dd HH:mm:sss";
    static constexpr int MAXSIZE = 5120;

    static void LogInfo(const std::string& tag, const std::string& msg);
    static void PrintLog(const std::string& log);
    static void EnableLog(bool flag);
    static std::string GetFilePath();
    // Size in KB (bytes / 1024, cut toward zero); 0 for a missing file. Also written to standard output.
    static long GetFileSize(const std::string& fileName);
    static void CopyToBak(const std::string& sFileName);
    // The writer thread's loop.
    static void WriteMsg();

    // The switches of the set-up table (enableLog2File off, enableLog and debug on).
    static bool EnableLog2File();
    static void SetEnableLog2File(bool on);
    static bool IsLogEnabled();
};

}  // namespace game::Orvane

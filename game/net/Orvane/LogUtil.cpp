/*
 * Formats log lines, echoes them to the engine log and, with the file switch on, hands them
 * through a locked queue to one writer thread. The first use of S() builds the shared State and
 * starts that thread, which drains the queue into the day's file and then waits on an event.
 * LogInfo only queues and signals, so its callers don't do the file writes. The writer runs until
 * State is destroyed at exit.
 */
#include "game/net/Orvane/LogUtil.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/text/Format.h"

namespace game::Orvane {

namespace {

// An event that wakes one waiter and resets itself.
class AutoResetEvent {
public:
    void Set() {
        {
            std::lock_guard lock(mutex_);
            signalled_ = true;
        }
        cv_.notify_one();
    }
    void WaitOne() {
        std::unique_lock lock(mutex_);
        // The stored flag keeps a Set() that came before the wait, and the predicate sends
        // spurious wake-ups back to sleep. Several Set() calls before one wait count as one.
        cv_.wait(lock, [this] { return signalled_; });
        signalled_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool signalled_ = false;
};

// The switches, readable before the class is set up.
std::atomic<bool> enableLog2File{false};
std::atomic<bool> enableLog{true};
std::atomic<bool> debug{true};

// The writer's side, set up on first use.
struct State {
    std::string filePath;
    std::deque<std::string> msgQueue;  // guarded by queueLock
    std::mutex queueLock;
    // True from just before the writer waits until its next pass with the file switch on; loggers
    // signal only while it is true.
    std::atomic<bool> autoResetEventFlag{false};
    AutoResetEvent aEvent;
    std::atomic<bool> flag{true};
    std::thread writeThread;

    State() : filePath(LogUtil::GetFilePath() + "/") {
        // PrintLog is used because LogInfo would call S() while this static is still being built.
        // The new thread does call S(), from WriteMsg, and blocks there until the constructor has
        // finished.
        LogUtil::PrintLog("FilePath: " + filePath);
        writeThread = std::thread([] { LogUtil::WriteMsg(); });
    }
    ~State() {
        // At exit the writer is let go (nothing else stops it).
        flag = false;
        // The flag is cleared before the signal, so the woken writer finds it false and leaves its
        // loop; without the signal join() could wait forever.
        aEvent.Set();
        if (writeThread.joinable()) writeThread.join();
    }
};

State& S() {
    static State state;
    return state;
}

std::string FileName(const State& s) {
    return s.filePath + engine::Format::Date(engine::Clock::LocalNow(), "yyyy-MM-dd") + "-velmor.log";
}

}  // namespace

void LogUtil::LogInfo(const std::string& tag, const std::string& msg) {
    State& s = S();
    std::string time = engine::Format::Date(engine::Clock::LocalNow(), dateFormat);
    std::string line = engine::Format::Compose(logFormat, time, "I", tag, msg);
    if (enableLog2File) {
        {
            std::lock_guard lock(s.queueLock);
            s.msgQueue.push_back(line);
        }
        if (s.autoResetEventFlag) s.aEvent.Set();
    }
    // The echo needs both debug and enableLog, so EnableLog(false) silences it while lines can
    // still reach the file queue.
    if (debug) PrintLog(line);
}

void LogUtil::PrintLog(const std::string& log) {
    if (enableLog) engine::Log::Info(log);
}

void LogUtil::EnableLog(bool flag) {
    enableLog = flag;
}
bool LogUtil::IsLogEnabled() {
    return enableLog;
}
bool LogUtil::EnableLog2File() {
    return enableLog2File;
}

void LogUtil::SetEnableLog2File(bool on) {
    State& s = S();
    enableLog2File = on;
    if (on && s.autoResetEventFlag) s.aEvent.Set();
}

std::string LogUtil::GetFilePath() {
    return engine::Paths::PersistentData().string();
}

long LogUtil::GetFileSize(const std::string& fileName) {
    std::error_code ec;
    long size = 0;
    if (std::filesystem::exists(fileName, ec)) {
        auto bytes = std::filesystem::file_size(fileName, ec);
        if (!ec) size = static_cast<long>(bytes / 1024);
    }
    std::cout << size << std::endl;
    return size;
}

void LogUtil::CopyToBak(const std::string& sFileName) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string bak = sFileName + "." + std::to_string(n) + ".BAK";
        // Takes the first free number: with .1.BAK and .2.BAK present the copy becomes .3.BAK. The
        // source stays in place, and WriteMsg empties it.
        if (std::filesystem::exists(bak, ec)) continue;
        std::filesystem::copy_file(sFileName, bak, ec);
        if (ec) engine::Log::Error("LogUtil.CopyToBak " + bak + ": " + ec.message());
        return;
    }
}

void LogUtil::WriteMsg() {
    State& s = S();
    while (s.flag) {
        if (enableLog2File) {
            s.autoResetEventFlag = false;
            std::error_code ec;
            std::filesystem::create_directories(s.filePath, ec);
            std::string fileName = FileName(s);
            std::ofstream file(fileName, std::ios::app | std::ios::binary);
            while (true) {
                std::string line;
                {
                    std::lock_guard lock(s.queueLock);
                    if (s.msgQueue.empty()) break;
                    line = std::move(s.msgQueue.front());
                    s.msgQueue.pop_front();
                }
                file << line << '\n';
                // Flushed for each line because the size is read from the file system, which
                // doesn't count buffered text. Sizes are whole KB, so the roll-over comes only at
                // 5121 KB (5243904 bytes).
                file.flush();
                if (GetFileSize(fileName) > MAXSIZE) {
                    file.close();
                    CopyToBak(fileName);
                    std::ofstream(fileName, std::ios::trunc | std::ios::binary).close();
                    file.open(fileName, std::ios::app | std::ios::binary);
                }
            }
            file.flush();
            file.close();
        }
        s.autoResetEventFlag = true;
        s.aEvent.WaitOne();
    }
}

}  // namespace game::Orvane

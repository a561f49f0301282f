#pragma once

#include <optional>
#include <string>

// The app's Java cash controller "com.Pelto.games.android.cash.CashController" (an INSTANCE singleton):
// the registered callback, the native withdraw web page, the withdraw cipher (CashCipher) and the device
// report. Callbacks come on the simulated UI thread. Script keys:
//   "cash.deviceState"   object {"is_root", "is_xposed_exist", "is_emulator"} or null (default: all false)
//   "cash.encryptFails"  bool (default false): encrypt answers null
//   "cash.webPageSeconds" number (default 1): the web page closes by itself after that long (stop, then
//                         destroy); a negative value keeps it open until CashSim::CloseWithdrawPage
namespace sim::android {

// Registers the class and its callback interface, and forgets the callback and the page (Install calls
// it).
void RegisterAppCash();

// What tests read of the simulated cash controller. Thread-safe.
class CashSim {
public:
    // The address and source of the withdraw page open now; none when closed.
    static std::optional<std::string> OpenPageUrl();
    static std::optional<std::string> OpenPageSource();
    // Closes the open page as the player would: onCashWithdrawWebActivityStop, then
    // onCashWithdrawWebActivityDestroy(source), on the UI thread.
    static void CloseWithdrawPage();
    // Whether a callback is registered.
    static bool HasCallback();
    // Texts sealed so far.
    static int EncryptCount();
};

}  // namespace sim::android

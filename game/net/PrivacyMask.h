#pragma once

#include <string>
#include <string_view>

namespace game {

// Hides personal data and credentials before a request or response goes to the usage statistics or the
// log: the values of "phone", "phone_num", "name", "address", "id_card" and "code" (in JSON bodies, form
// texts and query strings) and, in responses, of "access_token", "refresh_token" and "bank_account" become
// "***". Text that is neither JSON nor a form is left as it is.
class PrivacyMask {
public:
    static constexpr std::string_view kMask = "***";

    // A request body: JSON (at any depth) or form-encoded fields.
    static std::string MaskBody(std::string_view body);
    // A response body: the personal fields and the tokens.
    static std::string MaskResponse(std::string_view body);
    // The query part of a URL.
    static std::string MaskUrl(std::string_view url);

    static bool IsPersonalField(std::string_view name);
    static bool IsSecretField(std::string_view name);
};

}  // namespace game

/*
 * Carries a REST call over a plain web request. The request built from the URL travels
 * type-erased, the sending routine completes it, and that same object is yielded as the result
 * which the error and text readers unwrap.
 */
#include "game/net/LegacyHttpImpl.h"

namespace game::Restwire::HttpImpl {

namespace {

engine::WebRequest::Ptr AsDownload(const std::any& object) {
    if (auto* request = std::any_cast<engine::WebRequest::Ptr>(&object)) return *request;
    return nullptr;
}

}  // namespace

RequestObject LegacyHttpImpl::BuildRequest(const RestMethodInfo&, const std::string& url) {
    return engine::WebRequest::Get(url);
}

engine::Routine LegacyHttpImpl::SendRequest(engine::Component*, RequestObject request,
                                            std::shared_ptr<Utils::RoutineWithData> data) {
    auto download = AsDownload(request);
    // An object of another type ends the routine without a yield, so data receives nothing from
    // it.
    if (!download) co_return;
    co_await download->Send();
    data->Yield(download);
}

bool LegacyHttpImpl::IsRequestError(const std::any& result, std::string& error) {
    error.clear();
    auto download = AsDownload(result);
    if (!download) {
        error = "no download";
        return true;
    }
    error = download->Error();
    return !error.empty();
}

std::string LegacyHttpImpl::GetSuccessResponse(const std::any& result) {
    auto download = AsDownload(result);
    return download ? download->Text() : std::string();
}

}  // namespace game::Restwire::HttpImpl

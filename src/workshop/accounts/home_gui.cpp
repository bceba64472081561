/*
 * Reads the home screen's text from the resources and fetches addresses through the backend,
 * logging what comes.
 */
#include "workshop/accounts/home_gui.h"

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/log.h"

namespace quib {

void HomeGUI::Load() {
    isLoaded = true;
    if (const auto text = Files::Read(Files::Resource("Home/home.txt"))) {
        Log::Info("The home screen's text has {} bytes", text->size());
    }
}

void HomeGUI::Fetch(FetchType type, const std::string& url,
                    std::function<void(const HttpResponse&)> then) {
    // `then` is moved into the handler, since the answer comes later. It may be empty, and it is
    // called after failures too.
    Backend::Get(*this, url, [type, then = std::move(then)](const HttpResponse& response) {
        if (!response.error.empty()) {
            Log::Error("{}", response.error);
        } else if (type == FetchType::Text) {
            Log::Info("{}", response.body);
        }
        if (then) then(response);
    });
}

}  // namespace quib

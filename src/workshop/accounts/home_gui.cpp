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

void HomeGUI::Fetch(FetchType type, const std::string& url) {
    Backend::Get(*this, url, [type](const HttpResponse& response) {
        if (!response.error.empty()) {
            Log::Error("{}", response.error);
        } else if (type == FetchType::Text) {
            Log::Info("{}", response.body);
        }
    });
}

}  // namespace quib

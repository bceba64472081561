/// The beginnings of a home screen. It can get hold of its material, but shows none of it.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace quib {

struct HttpResponse;

class HomeGUI : public Component {
public:
    enum class FetchType { Image, Text };

    bool isLoaded = false;

    void Load();
    /// Logs what went wrong, or the text that came, and then hands the answer on.
    void Fetch(FetchType type, const std::string& url,
               std::function<void(const HttpResponse&)> then = {});
};

}  // namespace quib

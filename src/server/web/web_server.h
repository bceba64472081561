/// The HTTPS front of the backend: its operations, the remote settings and the password form.
#pragma once

#include <memory>
#include <string>

#include "server/backend/service.h"
#include "server/web/certificate.h"

namespace quib::server {

class WebServer {
public:
    /// Takes the port, or any free one for 0, and throws when it cannot.
    WebServer(Service& service, const OperatorFiles& files, const Certificate& certificate,
              const std::string& bindAddress, int port);
    ~WebServer();

    int Port() const { return port; }
    /// Answers requests on threads of its own until the object goes.
    void Start();

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    int port;
};

}  // namespace quib::server

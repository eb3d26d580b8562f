// The login request, which the host sends.
#pragma once

#include "qel/host/host.h"
#include "qel/protocol/Login_pb.pb.h"

namespace qel {

/// A request with its defaults, and with the password of the setting "LoginPassword". Never log it.
inline OPLogin makeLoginRequest(const Host& host) {
  OPLogin request;
  request.set_pwd(host.settings.getSetting("LoginPassword"));
  return request;
}

}  // namespace qel

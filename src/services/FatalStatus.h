// GlobalFunctions::serviceCheckFault shows these and closes the application. They are raised by the probe in
// APIService::dbServerConnectChk, by AppService::statusHandler and by UpdateCheck.
#pragma once

namespace pavilo {

/// The conditions that end the application. The numbers are the environment server's `result` codes.
enum class FatalStatus {
    RegularMaintenance = 1,
    TemporaryMaintenance = 2,
    BadConnection = 3,
    ConnectionLost = 4,
    LoginElsewhere = 5,
    NoInternet = 6,
};

} // namespace pavilo

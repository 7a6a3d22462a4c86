#pragma once
// The run-time errors the QuickBooks library raises. The numbers of the
// connection failures are the ones the program's two open routines recognise
// (one by number, the other by words in the description), so every failure
// carries both: the number and a description that holds the recognised words.

#include <string>

#include "platform/RuntimeError.h"

namespace vxe::qb::qberr {

constexpr int hresult(unsigned value) { return static_cast<int>(value); }

// No company can be reached: neither a company path nor a company "open in
// QuickBooks" (the configured default) is given.
inline constexpr int NotRunning = hresult(0x80040408);
// The company to open does not exist or cannot be read.
inline constexpr int CompanyNotOpen = hresult(0x80040417);
// The company refuses this application.
inline constexpr int AccessDenied = hresult(0x8004041A);
// The company is a Simple Start edition and the open gave no Simple Start options.
inline constexpr int SimpleStart = hresult(0x80040427);
// The access code handed to the open is not the ten digits the library expects.
inline constexpr int BadAccessCode = hresult(0x80040423);
// A request document (or a company snapshot) is not well-formed or not valid qbXML.
inline constexpr int ParseError = hresult(0x80040400);
// The company snapshot cannot be used (not XML, or not a snapshot).
inline constexpr int BadSnapshot = hresult(0x80040402);
// A member that needs an open connection was used without one.
inline constexpr int NotOpen = hresult(0x80040401);
// The answer to a request is not the response the library asked for.
inline constexpr int BadResponse = hresult(0x80040403);

[[noreturn]] void raiseNotRunning(const std::string& detail);
[[noreturn]] void raiseCompanyNotOpen(const std::string& path, const std::string& detail);
[[noreturn]] void raiseAccessDenied();
[[noreturn]] void raiseSimpleStart();
[[noreturn]] void raiseBadAccessCode();
[[noreturn]] void raiseNotOpen();

}  // namespace vxe::qb::qberr

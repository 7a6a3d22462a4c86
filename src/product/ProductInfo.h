#pragma once
// The product's names and version as the program shows and stores them.

#include <string>

namespace vxe {

inline constexpr int kVersionMajor = 7;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 2;

// "7.02": major, ".", minor and revision, each a plain decimal.
std::string programVersionText();

// The copyright line of the program's version information.
inline constexpr const char* kCopyright = "Copyright \u00A9 Varnley. All rights reserved.";

inline constexpr const char* kProductFolderName = "01 Varnley Exporter 7.0";
inline constexpr const char* kServerProductFolderName = "01 Varnley Exporter 7.0 Server";
inline constexpr const char* kApplicationTitle = "Varnley Exporter 7.0";
inline constexpr const char* kServerApplicationTitle = "Varnley Exporter 7.0 Server";
inline constexpr const char* kMainWindowCaption = "Varnley Exporter 7.0";
inline constexpr const char* kServerMainWindowCaption = "01 Varnley Export Utility 7.0 Server Edition";
inline constexpr const char* kSplashCaption = "01 Varnley Exporter 7.0";
inline constexpr const char* kSplashLoading = "Loading Varnley Exporter 7.0... Please Wait";
inline constexpr const char* kServerSplashLoading = "Loading Varnley Exporter 7.0 Server Edition... Please Wait";

// The installed files in the program folder.
inline constexpr const char* kFieldLengthFile = "fields.vxe";
inline constexpr const char* kHelpFile = "vxe.chm";
inline constexpr const char* kDebugLogFile = "debuglog.txt";

// The record of the settings in the user folder, written for the user to
// read; the program never reads it back.
inline constexpr const char* kSettingsRecordFile = "settings.txt";

// The colour schemes in the user folder.
inline constexpr const char* kColorSchemeFolder = "color schemes";
inline constexpr const char* kDefaultColorScheme = "Varnley 7";
inline constexpr const char* kColorSchemeExtension = ".bmp";

}  // namespace vxe

#pragma once
// The user's regional number format. The Qt binding fills it from the system
// locale; tests set it. ParseNumber and NumberToSignedText never look at it.
namespace kestrav {

struct RegionalSettings {
    char16_t decimalSeparator = u'.';
    char16_t groupSeparator = u',';
};

}  // namespace kestrav

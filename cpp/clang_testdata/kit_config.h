// What a library's configuration header holds: an export macro and fixed-width names.
#pragma once

#define KIT_API __attribute__((visibility("default")))

namespace kit {
typedef unsigned char Uint8;
typedef Uint8 Byte;
}  // namespace kit

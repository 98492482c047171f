// Local dates and times as the driver prints them: "YYYY-MM-DD HH:MM:SS".
#pragma once

#include <cstdio>
#include <string>

#include "platform/time_zone.h"

namespace brightdraw::cli {

inline std::string format_local(const platform::LocalDateTime& local) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.year, local.month, local.day, local.hour,
                local.minute, local.second);
  return text;
}

}  // namespace brightdraw::cli

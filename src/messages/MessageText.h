#pragma once
#include "app/CoreMessage.h"

#include <QString>

#include <string>

namespace vorlen {

// The core's message in the installed translation's words (context "CoreMessage"); with no
// translation installed, as a command line shows it, the source texts.
QString messageText(const CoreMessage& message);
std::string messageTextUtf8(const CoreMessage& message);
// Why a file was refused: `subject` is the path, or the system's reason for SystemError.
QString refusalText(FileRefusal refusal, const std::string& subject);

} // namespace vorlen

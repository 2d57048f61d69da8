#include "CoreMessage.h"
#include "MainWindowState.h"

namespace vorlen {

CoreMessage CoreMessage::stamped(MessageKind kind)
{
    CoreMessage message(kind);
    message.clock = clockText();
    return message;
}

CoreMessage CoreMessage::about(MessageKind kind, std::string subject)
{
    CoreMessage message(kind);
    message.subject = std::move(subject);
    return message;
}

CoreMessage CoreMessage::counting(MessageKind kind, long long number)
{
    CoreMessage message(kind);
    message.number = number;
    return message;
}

} // namespace vorlen

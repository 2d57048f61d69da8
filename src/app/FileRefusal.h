#pragma once

namespace vorlen {

// Why a script file was not opened or saved, for the front ends to word.
enum class FileRefusal {
    SystemError,         // the reason is in the system's words only (Status::message)
    EmptyFile,           // the file holds nothing
    NotAScript,          // the file holds no mouse and keyboard parts
    RunStartedMeanwhile, // a replay or a recording began while it was read
};

} // namespace vorlen

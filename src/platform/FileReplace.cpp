/*
 * Builds names for temporary save files from the process id and six random characters; nothing
 * here checks that a name is free.
 */
#include "FileReplace.h"

#include <random>

namespace vorlen {

std::string saveTempName(unsigned long pid)
{
    static constexpr char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive: 62 characters and the closing NUL make 63, so the last index is
    // 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    std::string name = std::string(kSaveTempPrefix) + std::to_string(pid) + ".";
    for (int i = 0; i < 6; ++i)
        name += kAlphabet[pick(random)];
    return name;
}

} // namespace vorlen

#include "KeyNames.h"

#include <array>
#include <string_view>

namespace vorlen {

namespace {

// One text, "name code" items separated by "#"; later items win for a repeated code.
constexpr std::string_view kKeyNameTable =
    "Ctrl键 1#Shift键 2#Alt键 4#键0 48#键1 49#键2 50#键3 51#键4 52#键5 53#键6 54#键7 55#"
    "键8 56#键9 57#A键 65#B键 66#C键 67#D键 68#E键 69#F键 70#G键 71#H键 72#I键 73#J键 74#"
    "K键 75#L键 76#M键 77#N键 78#O键 79#P键 80#Q键 81#R键 82#S键 83#T键 84#U键 85#V键 86#"
    "W键 87#X键 88#Y键 89#Z键 90#键0 96#键1 97#键2 98#键3 99#键4 100#键5 101#键6 102#"
    "键7 103#键8 104#键9 105#F1键 112#F2键 113#F3键 114#F4键 115#F5键 116#F6键 117#"
    "F7键 118#F8键 119#F9键 120#F10键 121#F11键 122#F12键 123#F13键 124#F14键 125#"
    "F15键 126#F16键 127#Break键 3#退格键 8#Tab键 9#回车键 13#Shift键 16#Ctrl键 17#Alt键 18#"
    "Pause键 19#CapsLock键 20#NumLock键 144#ScrollLock键 145#Esc键 27#空格键 32#PageUp键 33#"
    "PageDown键 34#Home键 36#End键 35#左光标键 37#上光标键 38#右光标键 39#下光标键 40#"
    "Ins键 45#Del键 46#分号键 186#等号键 187#逗号键 188#减号键 189#圆点键 190#圆点键 110#"
    "除号键 191#反撇号键 192#左中括号键 219#右中括号键 221#斜杠键 220#单引号键 222#加号键 107#"
    "减号键 109#乘号键 106#除号键 111#Ctrl键 162#Win菜单键 91#Alt键 164#Shift键 160#Alt键 165#"
    "Win菜单键 92#菜单键 93#Ctrl键 163#Shift键 161";

constexpr int kCodeCount = 256;

std::array<std::string, kCodeCount> parseTable()
{
    std::array<std::string, kCodeCount> names;
    std::string_view rest = kKeyNameTable;
    while (!rest.empty()) {
        const size_t end = rest.find('#');
        const std::string_view item = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const size_t space = item.find(' ');
        if (space == std::string_view::npos)
            continue;
        int code = 0;
        for (const char c : item.substr(space + 1))
            code = code * 10 + (c - '0');
        if (code > 0 && code < kCodeCount)
            names[code] = std::string(item.substr(0, space));
    }
    return names;
}

} // namespace

const std::string& keyName(int vk)
{
    static const std::array<std::string, kCodeCount> names = parseTable();
    static const std::string none;
    return vk > 0 && vk < kCodeCount ? names[vk] : none;
}

} // namespace vorlen

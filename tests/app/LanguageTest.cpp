#include "app/Language.h"

#include <gtest/gtest.h>

using namespace vorlen;

namespace {

struct LanguageCase {
    const char* override;
    const char* stored;
    const char* locale;
    Language expected;
};

TEST(Language, OverrideThenStoredChoiceThenLocale)
{
    const LanguageCase cases[] = {
        {"", "", "zh_CN", Language::Chinese},
        {"", "", "zh_TW", Language::Chinese},
        {"", "", "en_US", Language::English},
        {"", "", "C", Language::English},
        {"", "", "", Language::English},
        {"", "en", "zh_CN", Language::English},
        {"", "zh_CN", "de_DE", Language::Chinese},
        {"", "klingon", "zh_CN", Language::Chinese}, // an unknown stored token is passed over
        {"zh_CN", "en", "en_US", Language::Chinese},
        {"en", "zh_CN", "zh_CN", Language::English},
        {"bogus", "en", "zh_CN", Language::English},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(chooseLanguage(c.override, c.stored, c.locale), c.expected)
            << c.override << "|" << c.stored << "|" << c.locale;
}

TEST(Language, TokensRoundTrip)
{
    for (Language language : {Language::Chinese, Language::English})
        EXPECT_EQ(languageFromToken(languageToken(language)), language);
    EXPECT_EQ(languageFromToken(""), std::nullopt);
}

} // namespace

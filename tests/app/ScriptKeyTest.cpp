/*
 * Checks where the script key comes from: the program's resource image, or the scriptkey setting
 * when that holds exactly 32 hex digits, in either case. A setting of another form falls back to
 * the built-in key without an error.
 */
#include "app/ScriptKey.h"
#include "app/SettingsStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlen;

namespace {

TEST(ScriptKey, BuiltInKeyIsCutFromTheResourceImage)
{
    const ScriptKeyBytes key = builtInScriptKey();
    EXPECT_EQ(key, builtInScriptKey());
    EXPECT_NE(key, ScriptKeyBytes{}) << "the resource image was not found";
}

TEST(ScriptKey, TheSettingOverridesTheBuiltInKeyOnlyWhenValid)
{
    QTemporaryDir dir;
    SettingsStore settings(dir.path().toStdString());
    EXPECT_EQ(loadScriptKey(settings), builtInScriptKey()) << "no setting: the built-in key";

    struct Case {
        const char* text;
        bool valid;
    };
    // The valid text comes first on purpose: if loadScriptKey held on to an earlier key, the
    // rejected texts after it would give that key and not the built-in one.
    const Case cases[] = {
        {"00112233445566778899aabbccddEEFF", true},
        {"00112233445566778899aabbccddeef", false},   // 31 digits
        {"00112233445566778899aabbccddeeff0", false}, // 33 digits
        {"0011223344556677889900aabbccddgg", false},  // not hex
        {"", false},
    };
    for (const Case& c : cases) {
        settings.save("scriptkey", c.text);
        const ScriptKeyBytes key = loadScriptKey(settings);
        if (c.valid) {
            const ScriptKeyBytes expected = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                             0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
            EXPECT_EQ(key, expected) << c.text;
        } else {
            EXPECT_EQ(key, builtInScriptKey()) << c.text;
        }
    }
}

} // namespace

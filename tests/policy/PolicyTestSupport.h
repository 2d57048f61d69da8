#pragma once
#include "app/FileIo.h"
#include "automation/PictureSearch.h"
#include "automation/ScreenAutomation.h"
#include "automation/TestPictures.h"
#include "platform/TextCodec.h"
#include "platform/fake/FakeScreenGrabber.h"
#include "playback/PlaybackTestSupport.h"
#include "policy/PolicyEvaluator.h"
#include "script/ScriptFile.h"
#include "script/ScriptFiles.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <random>

namespace vorlen::test {

// The 100 ms polls of the policy waits, taking no real time: each moves the fake clock and
// then calls onPoll with the poll's number (the search of that poll has happened, its result
// not yet been acted on). A poll beyond `allowed` blocks until allow() or the stop.
class PollWaiter final : public PlaybackWaiter {
public:
    explicit PollWaiter(FakeClock& clock) : m_clock(clock) {}

    int64_t nowUs() const override { return m_clock.nowMs() * 1000; }
    bool stepUntil(int64_t, int, const StopToken& stop) override { return !stop.stopRequested(); }
    bool programDelay(int32_t amount, int unit, const StopToken& stop) override
    {
        EXPECT_EQ(amount, 100);
        EXPECT_EQ(unit, 0) << "milliseconds";
        const int number = ++m_polls;
        {
            // The stop request does not notify this condition: look again every millisecond.
            std::unique_lock lock(m_mutex);
            while (number > m_allowed && !stop.stopRequested())
                m_wake.wait_for(lock, std::chrono::milliseconds(1));
        }
        if (stop.stopRequested())
            return false;
        m_clock.advance(amount);
        if (onPoll)
            onPoll(number);
        return !stop.stopRequested();
    }
    void allow(int polls)
    {
        std::lock_guard lock(m_mutex);
        m_allowed = polls;
        m_wake.notify_all();
    }
    // Wakes a blocked poll to see a stop request.
    void wake()
    {
        std::lock_guard lock(m_mutex);
        m_wake.notify_all();
    }
    int polls() const { return m_polls.load(); }

    std::function<void(int poll)> onPoll;

private:
    FakeClock& m_clock;
    std::atomic<int> m_polls{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_allowed = 1 << 30;
};

// Runs `wait` on a thread of its own with a stop token. finished() tells whether it has
// returned by itself; the destructor stops and joins it.
class WaitThread {
public:
    explicit WaitThread(std::function<void(const StopToken&)> wait)
        : m_thread([this, wait = std::move(wait)] {
              wait(m_stop);
              m_finished = true;
          })
    {
    }
    ~WaitThread() { stop(); }
    bool finished() const { return m_finished.load(); }
    // Requests the stop and joins; returns how long the join took.
    std::chrono::milliseconds stop()
    {
        const auto start = std::chrono::steady_clock::now();
        m_stop.requestStop();
        if (m_thread.joinable())
            m_thread.join();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
    }

private:
    StopToken m_stop;
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};

// Playback with a fake screen of 160 × 120 black pixels, the picture searches over it, the
// script files, and a PolicyEvaluator whose polls go through `polls`.
class PolicyFixture : public PlaybackFixture {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    PolicyFixture()
        : screen(kWidth, kHeight),
          automation(screen,
                     [this](const std::string& line) { timeline.add("automation " + line); }),
          search(screen), files(state), polls(clock), m_folder(makeFolder())
    {
        state.screenWidth = kWidth;
        state.screenHeight = kHeight;
        std::mt19937 random(7);
        picture = randomPicture(16, 12, 10, random);
        picturePath = pathOf("picture.bmp");
        EXPECT_TRUE(writeFileAtomically(picturePath, bmp24(picture)));
        makePlayback();
        evaluator =
            std::make_unique<PolicyEvaluator>(state, automation, search, files, *playback, polls);
        playback->setPolicyWaiter(*evaluator);
    }
    ~PolicyFixture() override
    {
        // The run's workers use the evaluator: they go first.
        playback.reset();
        evaluator.reset();
        files.stop();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::string pathOf(const std::string& name) const { return (m_folder / name).string(); }

    void showPicture(int x = 70, int y = 50)
    {
        std::vector<uint32_t> pixels(size_t(kWidth) * kHeight, 0xff000000u);
        for (int row = 0; row < picture.height; ++row)
            for (int column = 0; column < picture.width; ++column)
                pixels[size_t(y + row) * kWidth + size_t(x + column)] = picture.at(column, row);
        screen.setPixels(std::move(pixels));
    }
    void hidePicture()
    {
        screen.setPixels(std::vector<uint32_t>(size_t(kWidth) * kHeight, 0xff000000u));
    }

    // A .qscr file holding the given rows, as the timeout handling reads it.
    std::string writeScript(const std::string& name, const std::string& scriptText)
    {
        const std::string path = pathOf(name);
        EXPECT_TRUE(
            writeFileAtomically(path, encodeScriptText(utf8ToCp936(scriptText), state.scriptKey)));
        return path;
    }

    // A picture policy as the lab builds it.
    static std::string picturePolicy(const std::string& script, const std::string& picture,
                                     const std::string& mode, const std::string& timeout,
                                     const std::string& kind, const std::string& tolerance)
    {
        return "link2=\"" + script + "\"link=\"" + picture + "\"waiting" + mode + "(" + timeout +
               ")" + kind + "-error" + tolerance;
    }

    long timeoutLogLines() const
    {
        const auto lines = logLines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("超时处理 ", 0) == 0;
        });
    }

    FakeScreenGrabber screen;
    ScreenAutomation automation;
    PictureSearch search;
    ScriptFiles files;
    PollWaiter polls;
    PixelImage picture;
    std::string picturePath;
    std::unique_ptr<PolicyEvaluator> evaluator;

private:
    static std::filesystem::path makeFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vorlen-policy-XXXXXX").string();
        return mkdtemp(pattern.data()) ? std::filesystem::path(pattern)
                                       : std::filesystem::temp_directory_path();
    }
    std::filesystem::path m_folder;
};

} // namespace vorlen::test

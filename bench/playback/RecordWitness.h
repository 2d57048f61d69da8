#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _XDisplay;

namespace vorlen::bench {

// One device event as the X server saw it.
struct WitnessEvent {
    enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Move };
    Kind kind = Kind::Move;
    int detail = 0; // keycode or button
    int x = 0;
    int y = 0;
    int64_t timeMs = 0; // the server's own time stamp

    bool isMouse() const { return kind != Kind::KeyDown && kind != Kind::KeyUp; }
    std::string text() const;
};

// An independent witness of what reaches the X server: a RECORD client of its own (written
// against Xlib directly, sharing nothing with the program's capture), on two connections of
// its own. Collects every key, button and motion event between start() and stop().
class RecordWitness {
public:
    RecordWitness() = default;
    ~RecordWitness();
    RecordWitness(const RecordWitness&) = delete;
    RecordWitness& operator=(const RecordWitness&) = delete;

    bool start();
    std::vector<WitnessEvent> stop();

    // Keeps one recorded event (called on the witness's own thread).
    void add(const WitnessEvent& event);

private:
    _XDisplay* m_control = nullptr;
    _XDisplay* m_data = nullptr;
    unsigned long m_context = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<WitnessEvent> m_events;
};

} // namespace vorlen::bench

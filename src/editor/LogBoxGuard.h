#pragma once
#include "core/EditorKeys.h"

#include <QObject>

#include <functional>

namespace vorlen {

// The key handling of the log box: Ctrl+Q, Ctrl+S and Ctrl+O run their commands and are
// consumed; keys that would edit the text (typed characters, erasing, pasting) are refused;
// every other key (moving, selecting, copying) keeps its normal effect.
class LogBoxGuard : public QObject {
    Q_OBJECT
public:
    // Watches `logBox`; `parent` owns the guard (and whatever `run` refers to).
    LogBoxGuard(QObject* logBox, std::function<void(EditorCommand)> run, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(EditorCommand)> m_run;
};

} // namespace vorlen

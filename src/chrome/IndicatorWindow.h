#pragma once
#include <QWidget>

class QLabel;

namespace vorlen {

// The tiny borderless window that says what the program does while the main window is hidden.
class IndicatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit IndicatorWindow(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);

private:
    QLabel* m_label;
};

} // namespace vorlen

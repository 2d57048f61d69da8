#pragma once
#include "LabServices.h"
#include "lab/core/CurrentPolicy.h"
#include "lab/core/LabForm.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTabBar;

namespace vorlen {

// "实验室 - 策略延迟": composes one policy from its fields, keeps the generated one in the
// CurrentPolicy it is given (which outlives the window), and holds the picture a picture
// policy waits for. The rules live in PolicyComposer; this window shows and forwards.
class LabWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 410;
    static constexpr int kHeight = 205;
    // The tip ticking "超时处理" reports, in the window's language.
    static QString timeoutTip();

    LabWindow(CurrentPolicy& current, LabServices services, int skinIndex,
              QWidget* parent = nullptr);

    void previewPolicy();
    void generatePolicy();
    void recallPolicy();
    void setTab(LabTab tab);
    // The thumbnail's picture menu.
    void captureScreen();
    void takeClipboardPicture();
    void savePicture();

    LabForm form() const;
    QByteArray picture() const { return m_picture; }
    // Controls by their names in the window ("policyBox", "generatePolicy", ...).
    template <class T> T* control(const char* name) const
    {
        return findChild<T*>(QString::fromUtf8(name));
    }
    QMenu* pictureMenu() const { return m_pictureMenu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildPictureTab(QWidget* page);
    void buildSyncTab(QWidget* page);
    void buildTimeoutTab(QWidget* page);
    void setPicture(const QByteArray& bytes);
    void tickTimeout(bool checked);

    CurrentPolicy& m_current;
    LabServices m_services;
    QByteArray m_picture;
    QPlainTextEdit* m_policyBox;
    QLabel* m_prefix;
    QLineEdit* m_name;
    QLabel* m_currentLink;
    QTabBar* m_tabs;
    QWidget* m_pages[3]{};
    QLabel* m_previewLink;
    QLabel* m_enlarged;
    QLabel* m_thumbnail = nullptr;
    QLineEdit* m_picturePath = nullptr;
    QRadioButton* m_appear = nullptr;
    QLineEdit* m_tolerance = nullptr;
    QCheckBox* m_timeoutBox = nullptr;
    QLineEdit* m_timeout = nullptr;
    QRadioButton* m_mouse = nullptr;
    QLineEdit* m_item = nullptr;
    QLineEdit* m_script = nullptr;
    QMenu* m_pictureMenu = nullptr;
};

} // namespace vorlen

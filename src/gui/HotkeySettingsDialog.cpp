#include "HotkeySettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorlen {

namespace {

constexpr int kVkF1 = 112;
constexpr int kFunctionKeyCount = 24;

QKeySequence sequenceOf(HotkeyKey key)
{
    return QKeySequence(QString::fromStdString(hotkeyText(key.vk, key.modifiers)));
}

QString asciiName(std::string_view settingsKey)
{
    return QString::fromLatin1(settingsKey.data(), static_cast<qsizetype>(settingsKey.size()));
}

} // namespace

std::optional<HotkeyKey> hotkeyOfCombination(QKeyCombination combination)
{
    HotkeyKey key;
    const int qtKey = combination.key();
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeyCount)
        key.vk = kVkF1 + (qtKey - Qt::Key_F1);
    else if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) ||
             (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        key.vk = qtKey; // the same codes as the virtual keys
    else
        return std::nullopt;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers &
        ~(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier))
        return std::nullopt;
    if (modifiers & Qt::ControlModifier)
        key.modifiers |= kModControl;
    if (modifiers & Qt::AltModifier)
        key.modifiers |= kModAlt;
    if (modifiers & Qt::ShiftModifier)
        key.modifiers |= kModShift;
    return key;
}

HotkeySettingsDialog::HotkeySettingsDialog(const HotkeyChoices& choices,
                                           const std::vector<HotkeyAction>& taken, QWidget* parent)
    : QDialog(parent), m_choices(choices)
{
    setObjectName(QStringLiteral("hotkeySettingsDialog"));
    setWindowTitle(tr("热键设置"));
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < kHotkeyActionCount; ++i) {
        const HotkeyDefinition& definition = kHotkeyDefinitions[i];
        Line& line = m_lines[i];
        const QString name = asciiName(definition.settingsKey);
        line.enabled = new QCheckBox(tr(definition.caption));
        line.enabled->setObjectName(name + QStringLiteral("-enabled"));
        line.enabled->setChecked(m_choices[i].enabled);
        line.key = new QKeySequenceEdit(sequenceOf(m_choices[i].key));
        line.key->setObjectName(name + QStringLiteral("-key"));
        line.note = new QLabel;
        line.note->setObjectName(name + QStringLiteral("-note"));
        line.taken = std::find(taken.begin(), taken.end(), definition.action) != taken.end();
        const int row = static_cast<int>(i);
        grid->addWidget(line.enabled, row, 0);
        grid->addWidget(line.key, row, 1);
        grid->addWidget(line.note, row, 2);
        connect(line.enabled, &QCheckBox::toggled, this, [this, i](bool on) {
            m_choices[i].enabled = on;
            refresh();
        });
        connect(line.key, &QKeySequenceEdit::editingFinished, this, [this, i] { keyEdited(i); });
    }
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_buttons->setObjectName(QStringLiteral("hotkeyButtons"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_buttons);
    refresh();
}

void HotkeySettingsDialog::choose(HotkeyAction action, HotkeyChoice choice)
{
    const auto i = static_cast<size_t>(action);
    m_lines[i].enabled->setChecked(choice.enabled);
    m_lines[i].key->setKeySequence(sequenceOf(choice.key));
    keyEdited(i);
}

// Only the first key of a sequence counts; a key no hotkey can be keeps the earlier one.
void HotkeySettingsDialog::keyEdited(size_t index)
{
    Line& line = m_lines[index];
    const QKeySequence sequence = line.key->keySequence();
    const std::optional<HotkeyKey> key =
        sequence.isEmpty() ? std::nullopt : hotkeyOfCombination(sequence[0]);
    if (key) {
        m_choices[index].key = *key;
        line.taken = false; // a new key may well be free: the registration will tell
    }
    line.key->setKeySequence(sequenceOf(m_choices[index].key));
    refresh();
    if (!key)
        line.note->setText(tr("只能用 F1-F24、字母或数字，可加 Ctrl/Alt/Shift"));
}

void HotkeySettingsDialog::refresh()
{
    bool clash = false;
    for (size_t i = 0; i < kHotkeyActionCount; ++i) {
        Line& line = m_lines[i];
        line.key->setEnabled(m_choices[i].enabled);
        QString note;
        if (const std::optional<size_t> other = hotkeyConflict(m_choices, i)) {
            note = tr("与“%1”冲突").arg(tr(kHotkeyDefinitions[*other].caption));
            clash = true;
        } else if (m_choices[i].enabled && line.taken) {
            note = tr("已被其他程序占用");
        }
        line.note->setText(note);
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!clash);
}

} // namespace vorlen

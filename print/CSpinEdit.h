#pragma once

// TCSpinEdit, a spin edit: an integer kept between MinValue and MaxValue
// (no bounds when the two are equal), stepped by Increment with its up and
// down buttons and the Up and Down keys. OnChange fires whenever the shown
// number changes, also when the program writes a different Value, and never
// when the value written is the one shown. With EditorEnabled false the
// number cannot be typed: typed characters are refused with a beep.
// Every step is one Increment: Page Up and Page Down are left to the window
// (which may page with them), and Ctrl does not make the wheel step further.

#include <QSpinBox>

class TCSpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit TCSpinEdit(QWidget *parent = nullptr);

    // The shown number; a text that is no number reads as MinValue and is
    // replaced by it.
    int Value();
    // Clamped into MinValue..MaxValue unless the two are equal.
    void setValue(int value);

    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    void setMinValue(int value);
    void setMaxValue(int value);
    int Increment() const { return singleStep(); }
    void setIncrement(int value) { setSingleStep(value); }
    bool EditorEnabled() const { return m_editorEnabled; }
    void setEditorEnabled(bool enabled);

Q_SIGNALS:
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void applyRange();

    int m_minValue = 0;
    int m_maxValue = 100;
    bool m_editorEnabled = true;
};

#pragma once

#include <QComboBox>

namespace Zarvel {

// A combo box whose closed face ends a choice too long for it in an ellipsis; the plain box cuts
// it mid-letter. The open list shows every choice whole.
class ElidingComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    // The text the closed box shows at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString elided(const QStyleOptionComboBox &option) const;
};

} // namespace Zarvel

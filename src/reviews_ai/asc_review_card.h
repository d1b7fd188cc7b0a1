#pragma once

#include "services/app_store_connect.h"
#include "ui/card.h"

class QPushButton;

namespace Zarvel {

// One App Store Connect review with its published answer and the button that opens the editor.
class ASCReviewCard : public Card
{
    Q_OBJECT

public:
    explicit ASCReviewCard(const ASCReview &review, QWidget *parent = nullptr);
    QString reviewId() const { return m_id; }
    QPushButton *replyButton() const { return m_replyButton; }

Q_SIGNALS:
    void replyClicked();

private:
    QString m_id;
    QPushButton *m_replyButton;
};

} // namespace Zarvel

#pragma once

#include "services/app_store_connect.h"

#include <QGroupBox>

#include <QCoroTask>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Zarvel {

class ConnectionTests;
class ClampedLabel;
class FilePanels;
class Preferences;

// The settings section "App Store Connect": the key's ids and the path of its .p8 file, saved as
// the "asc" JSON text and tried with one read. Edits stay in the section until a button saves them.
class AscSection : public QGroupBox
{
    Q_OBJECT

public:
    AscSection(Preferences &preferences, FilePanels &panels, ConnectionTests &tests,
               QWidget *parent = nullptr);

    Insights::ASCConfig config() const;

private:
    QLineEdit *field(const QString &objectName, const QString &title, const QString &text);
    void chooseKeyFile();
    void showKeyFile();
    void updateButtons();

    Preferences &m_preferences;
    FilePanels &m_panels;
    ConnectionTests &m_tests;
    QString m_keyPath;
    QLineEdit *m_issuerId;
    QLineEdit *m_keyId;
    QLineEdit *m_vendorNumber;
    QLabel *m_keyFile;
    QPushButton *m_save;
    QPushButton *m_test;
    ClampedLabel *m_status;
};

} // namespace Zarvel

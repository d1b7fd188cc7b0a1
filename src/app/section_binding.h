#pragma once

#include "core/app_section.h"

#include <QObject>

namespace Zarvel {

// The section that every main window shows: one value for the whole application, kept in the
// preference "section" so that it survives restarts. All main windows share one binding.
class SectionBinding : public QObject
{
    Q_OBJECT

public:
    explicit SectionBinding(QObject *parent = nullptr);

    // The stored section; today when the preference is absent or names no section exactly.
    static AppSection stored();

    AppSection value() const { return m_value; }
    // Stores the section at once.
    void setValue(AppSection section);

public Q_SLOTS:
    // Takes over a value that other code wrote to the preference.
    void sync();

Q_SIGNALS:
    void valueChanged(AppSection section);

private:
    AppSection m_value;
};

} // namespace Zarvel

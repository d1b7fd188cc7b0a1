/*
 * Checks the fixed lists and lookups behind AppSection: raw value to section, title to group, and
 * the order of both. Lookups compare text exactly and give an empty optional when nothing matches,
 * so case, spaces and similar letters all count. Sections are found by raw value, groups by title.
 */
#include "widgets/app_section.h"

#include <QTest>

using namespace Zarvel;

// Lets this type be a test data column and be read by QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::optional<AppSection>)

class TestAppSection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookupIsExact_data();
    void lookupIsExact();
    void groupsInSidebarOrder();
};

void TestAppSection::lookupIsExact_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<std::optional<AppSection>>("section");
    // Rows come from all(), so a new section gets its round-trip check from raw value and back
    // without a change here.
    for (AppSection section : AppSections::all())
        QTest::newRow(qPrintable(AppSections::rawValue(section)))
            << AppSections::rawValue(section) << std::optional(section);
    QTest::newRow("empty") << QString() << std::optional<AppSection>();
    QTest::newRow("capitalised") << QStringLiteral("Keywords") << std::optional<AppSection>();
    QTest::newRow("upper case") << QStringLiteral("AI") << std::optional<AppSection>();
    QTest::newRow("padded") << QStringLiteral(" today") << std::optional<AppSection>();
    // A title is not a raw value, so it finds no section.
    QTest::newRow("title") << QStringLiteral("Bugün") << std::optional<AppSection>();
}

void TestAppSection::lookupIsExact()
{
    QFETCH(QString, raw);
    QFETCH(std::optional<AppSection>, section);
    QCOMPARE(AppSections::fromRawValue(raw), section);
}

void TestAppSection::groupsInSidebarOrder()
{
    using Sections = QList<AppSection>;
    // The order is part of the check. Adding or moving a section means changing this list and that
    // of its group below; the groups' 2 + 2 + 3 sections, joined in order, give these seven.
    QCOMPARE(AppSections::all(),
             (Sections{AppSection::today, AppSection::aso, AppSection::keywords, AppSection::rivals,
                       AppSection::listing, AppSection::reviews, AppSection::ai}));
    QCOMPARE(AppSections::allGroups(),
             (QList<AppSectionGroup>{AppSectionGroup::home, AppSectionGroup::track, AppSectionGroup::grow}));
    QCOMPARE(AppSections::sections(AppSectionGroup::home), (Sections{AppSection::today, AppSection::aso}));
    QCOMPARE(AppSections::sections(AppSectionGroup::track),
             (Sections{AppSection::keywords, AppSection::rivals}));
    QCOMPARE(AppSections::sections(AppSectionGroup::grow),
             (Sections{AppSection::listing, AppSection::reviews, AppSection::ai}));

    // The group titles are matched exactly: "İzleme" starts with the dotted capital I.
    QCOMPARE(AppSections::groupFromTitle(QStringLiteral("Genel")), std::optional(AppSectionGroup::home));
    QCOMPARE(AppSections::groupFromTitle(QString::fromUtf8("İzleme")), std::optional(AppSectionGroup::track));
    // Only the first letter differs, a plain "I" instead of "İ", and that is enough for no match.
    QCOMPARE(AppSections::groupFromTitle(QStringLiteral("Izleme")), std::optional<AppSectionGroup>());
    QCOMPARE(AppSections::groupFromTitle(QString::fromUtf8("büyüme")), std::optional<AppSectionGroup>());
}

// Only plain values are compared, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestAppSection)
#include "tst_app_section.moc"

/*
 * Works out which tags to offer next from the tags already chosen. Without a subject it offers the
 * subjects, and with a subject but no grade it offers the grades. With both, it turns them into a
 * key and a number and leaves the remaining steps to `uvmtags`.
 */
#include "data/schooltags.h"

#include "data/uvmtags.h"

namespace vindolo::schooltags {

namespace {
constexpr auto subjectNames =
    "Dansk Engelsk Tysk Fransk Spansk Matematik Biologi FysikOgKemi NaturOgTeknologi Historie Kristendomskundskab "
    "Geografi Samfundsfag Billedkunst Musik Drama Idræt Filmkundskab HåndværkOgDesign Madkundskab Medier ItOgMedie "
    "Færdselslære SundhedOgSeksualundervisning UddanelseOgJob InnovationOgEntreprenørskab AlmindeligeIndvandrersprog "
    "Arbejdskendskab DanskSomAndetSprog ModersmålsUndervisning";
constexpr auto gradeNames = "1klasse 2klasse 3klasse 4klasse 5klasse 6klasse 7klasse 8klasse 9klasse 10klasse 1g 2g 3g";
/// The curriculum does not cover upper secondary school.
constexpr int lastSchoolGrade = 10;

/// The position among `names` of the last tag that is one of them, or -1.
int lastChosen(const QStringList &tags, const QStringList &names)
{
    // Searching from the back lets the latest choice win: "Dansk" followed by "Musik" counts as
    // Musik.
    const auto last = std::find_if(tags.rbegin(), tags.rend(), [&](const QString &tag) { return names.contains(tag); });
    return last == tags.rend() ? -1 : int(names.indexOf(*last));
}

QString keyOf(QString subject)
{
    // The replacements are case-sensitive and run before the lowering, which suffices because the
    // subject names have these letters only in lower case. "Færdselslære" becomes
    // "faerdselslaere".
    return subject.replace("ø", "oe").replace("æ", "ae").replace("å", "aa").toLower();
}
} // namespace

QStringList get(const QStringList &tags)
{
    QStringList subjects = QString(subjectNames).split(' ');
    const int subject = lastChosen(tags, subjects);
    if (subject < 0)
        return subjects;
    QStringList grades = QString(gradeNames).split(' ');
    // Adding 1 turns the position into the grade, and -1 into 0 for no grade. "5klasse" is at
    // position 4 and gives 5; "1g" is at position 10 and gives 11, which ends the staircase.
    const int grade = lastChosen(tags, grades) + 1;
    if (grade == 0)
        return grades;
    return grade > lastSchoolGrade ? QStringList() : uvmtags::get(tags, keyOf(subjects[subject]), grade);
}

} // namespace vindolo::schooltags

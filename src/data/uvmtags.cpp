/*
 * Offers the next curriculum tags to choose from, in two stages that depend on the tags already
 * set. The table holds one row of texts per subject, and `get` finds the row, splits its texts and
 * compares the parts with the caller's tags. While no skill of the subject is set, it offers the
 * skills; after that it offers the phases that `isTaughtIn` admits for the grade; once a phase is
 * set, it offers nothing. No state is kept between calls, so the stage follows from the tags
 * alone.
 */
#include "data/uvmtags.h"

#include <algorithm>

namespace vindolo::uvmtags {

namespace {
/// Tags are separated by blanks. A phase followed by ":5-8" is taught in those grades only.
struct Subject {
    // Compared as a whole, so `dansk` does not find the row of `dansksomandetsprog`. If two rows
    // had the same key, only the first would be found.
    const char *key;
    // Within a subject, no name is both a skill and a phase. If one were, setting it as a skill
    // would also count as a phase, and the phases would never be offered. The blanks must be
    // single, because splitting keeps empty parts and a doubled blank would offer an empty tag.
    const char *skills;
    // A long text is made of several literals, which are joined without anything between them.
    // Each literal but the last therefore ends with a blank; without it, the last phase of one
    // line and the first of the next would become a single tag.
    const char *phases;
};

// clang-format off
constexpr Subject curriculum[]{
    {"almindeligeindvandrersprog",
     "Kommunikation KulturOgSamfund",
     "lytning Læsning Præsentation Skrivning Strategier Erhverv Kulturforståelse Samtale"},
    {"arbejdskendskab",
     "VirksomhedOgArbejdsmarked JobOgKarriere",
     "Arbejdsmarkedsforhold Brancherogvirksomheder Erhvervogjob Arbejdslivogkarriere"},
    {"billedkunst",
     "Billedfremstilling Billedanalyse Billedkommunikation",
     "TegningOgGrafik MaleriOgCollage SkulpturOgArkitektur DigitaleBilleder Billedgenrer Billedkomposition "
     "Billedfunktion Analyse Udstilling"},
    {"biologi",
     "Undersøgelse Modellering Perspektivering Kommunikation",
     "UndersøgelserINaturfag Evolution Økosystemer KropOgSundhed CelleEllerMikrobiologiOgBioteknologi "
     "ModelleringINaturfag PerspektiveringINaturfag Formidling Argumentation Ordkendskab FagligLæsningOgSkrivning"},
    {"dansk",
     "Læsning Fremstilling Fortolkning Kommunikation",
     "FindeTekst Forberedelse Afkodning Sprogforståelse Tekstforståelse Sammenhæng HåndskriftOgLayout:1-3 "
     "Planlægning:5-8 Respons Korrektur PræsentationOgEvaluering OplevelseOgIndlevelse Undersøgelse Vurdering "
     "Perspektivering Dialog KropOgDrama ItOgKommunikation SprogOgKultur SprogligBevidsthed"},
    {"dansksomandetsprog",
     "Læsning Lytning Tale Skrivning",
     "Læsestrategier Læseforståelse Lyttestrategier Lytteforståelse Ordforråd Udtale Samtale "
     "Kommunikationsstrategier Sætningsopbygning Stavning Teksttyper Fagsprog:3-10 Sprogtilegnelsesstrategier"},
    {"drama",
     "Dramaproduktion Dramaanalyse",
     "KropOgStemme Improvisation Rollearbejde Manuskript Iscenesættelse Scenografi Dramaturgi Forestillingsanalyse "
     "Teaterformer"},
    {"engelsk",
     "MundtligKommunikation SkriftligKommunikation KulturOgSamfund",
     "Lytning Samtale Præsentation SprogligtFokus Kommunikationsstrategier Sproglæringsstrategier Læsning "
     "Skrivning TeksterOgMedier InterkulturelKontakt EngelskSomAdgangTilVerden:1-4 "
     "EngelskSomGlobaltKommunikationsmiddel:5-10"},
    {"faerdselslaere",
     "Trafikadfærd Ulykkeshåndtering",
     "Færdselsregler Gående:1-3 Cyklist:3-10 Risikovurdering SamspilITrafikken AnsvarITrafikken:7-10 Førstehjælp "
     "Alarmering"},
    {"filmkundskab",
     "Filmproduktion Filmanalyse",
     "IdeOgManuskript Optagelse Klipning LydOgLys FilmiskeVirkemidler Dramaturgi Filmgenrer Filmhistorie"},
    {"fransk",
     "MundtligKommunikation SkriftligKommunikation KulturOgSamfund",
     "Lytning Samtale Præsentation SprogligtFokus Kommunikationsstrategier Sproglæringsstrategier Læsning "
     "Skrivning TeksterOgMedier Kulturforståelse Kulturmøder FranskSomAdgangTilVerden"},
    {"fysikogkemi",
     "Undersøgelse Modellering Perspektivering Kommunikation",
     "UndersøgelserINaturfag StofOgStofkredsløb PartiklerBølgerOgStråling Energiomsætning JordenOgUniverset "
     "ProduktionOgTeknologi ModelleringINaturfag PerspektiveringINaturfag Formidling Argumentation Ordkendskab "
     "FagligLæsningOgSkrivning"},
    {"geografi",
     "Undersøgelse Modellering Perspektivering Kommunikation",
     "UndersøgelserINaturfag DemografiOgErhverv JordklodenOgDensKlima Globalisering NaturgrundlagOgLevevilkår "
     "ModelleringINaturfag PerspektiveringINaturfag Formidling Argumentation Ordkendskab FagligLæsningOgSkrivning"},
    {"haandvaerkogdesign",
     "HåndværkForarbejdning HåndværkMaterialer Design",
     "HåndværktøjOgRedskaber Teknikker Arbejdsformer Maskiner Sikkerhed Materialekendskab Materialeforarbejdning "
     "MaterialekombinationOgUdtryk Ideudvikling Ideafprøvning Produktrealisering Evaluering"},
    {"historie",
     "KronologiOgSammenhæng Kildearbejde Historiebrug",
     "FamilieOgFællesskaber:3-4 LivsgrundlagOgProduktion:3-6 Samfund:3-6 PrincipperForOverblik:5-10 "
     "DetLokaleRegionaleOgGlobale:7-10 Historiekanon HistoriskeSpor:3-4 HistoriskeProblemstillinger:5-10 "
     "Kildeanalyse SprogOgSkriftsprog HistoriskeScenarier HistoriskeFortællinger HistoriskBevidsthed"},
    {"idraet",
     "AlsidigIdrætsudøvelse IdrætskulturOgRelationer KropTræningOgTrivsel",
     "Redskabsaktiviteter BoldbasisOgBoldspil DansOgUdtryk Kropsbasis LøbSpringOgKast NaturOgUdeliv "
     "Vandaktiviteter:1-7 SamarbejdeOgAnsvar NormerOgVærdier IdrættenISamfundet:6-10 SundhedOgTrivsel "
     "FysiskTræning KropOgIdentitet"},
    {"innovationogentreprenoerskab",
     "Handling Kreativitet Omverdensforståelse PersonligIndstilling",
     "Igangsætning Samarbejde Projektstyring Ideudvikling Problemløsning Muligheder KulturOgMarked Økonomi "
     "Vedholdenhed Risikovillighed"},
    {"itogmedie",
     "KritiskUndersøger AnalyserendeModtager MålrettetOgKreativProducent AnsvarligDeltager",
     "Informationssøgning Kildekritik Medieanalyse DigitalProduktion Præsentation Videndeling DigitalAdfærd "
     "Ophavsret Datasikkerhed"},
    {"kristendomskundskab",
     "LivsfilosofiOgEtik BibelskeFortællinger Kristendom IkkeKristneReligionerOgAndreLivsopfattelser",
     "Livsfilosofi Etik TrosvalgOgTilværelsestydning Bibelen FortællingerOgLivstydning FortællingOgKultur "
     "KristendommensHistorie KristneGrundbegreber KristneUdtryk Hovedtræk:7-10 Grundbegreber:7-10 "
     "Fremtrædelsesformer:7-10"},
    {"madkundskab",
     "MadOgSundhed Fødevarebevidsthed Madlavning MåltidOgMadkultur",
     "Sundhedsbevidsthed ErnæringOgEnergibehov Hygiejne Råvarekendskab BæredygtighedOgMiljø "
     "MadvaredeklarationerOgFødevaremærkninger KvalitetsforståelseOgMadforbrug GrundmetoderOgMadteknik "
     "MadensÆstetik SmagOgTilsmagning MåltidetsKomposition Måltidskultur"},
    {"matematik",
     "MatematiskeKompetencer TalOgAlgebra GeometriOgMåling StatistikOgSandsynlighed",
     "Problembehandling Modellering RæsonnementOgTankegang RepræsentationOgSymbolbehandling Kommunikation "
     "Hjælpemidler Tal Regnestrategier Algebra:1-6 Ligninger:7-10 FormlerOgAlgebraiskeUdtryk:7-10 Funktioner:7-10 "
     "GeometriskeEgenskaberOgSammenhænge GeometriskTegning PlaceringerOgFlytninger Måling Statistik Sandsynlighed"},
    {"medier",
     "Medieproduktion Medieanalyse",
     "Planlægning Produktionsteknik Publicering Virkemidler Mediegenrer AfsenderOgModtager Mediekultur Medieetik"},
    {"modersmaalsundervisning",
     "MundtligKommunikation SkriftligKommunikation KulturOgSamfund",
     "Lytning Samtale Præsentation Læsning Skrivning SprogligtFokus Sproglæringsstrategier Kulturforståelse "
     "Flersprogethed"},
    {"musik",
     "Musikudøvelse MusikalskSkaben Musikforståelse",
     "Sangrepertoire Sangteknik Spil Bevægelse Lydformning Improvisation Komposition Arrangement:3-10 "
     "Musikoplevelse Instrumentkendskab Musikanalyse MusikkensFunktion Musikhistorie:3-10"},
    {"naturogteknologi",
     "Undersøgelse Modellering Perspektivering Kommunikation",
     "UndersøgelserINaturfag TeknologiOgRessourcer Mennesket Organismer:1-2 VandLuftOgVejr "
     "NaturenLokaltOgGlobalt:3-6 StofOgEnergi:5-6 JordklodensForandringer:5-6 ModelleringINaturfag "
     "PerspektiveringINaturfag Formidling Ordkendskab FagligLæsningOgSkrivning"},
    {"samfundsfag",
     "Politik Økonomi SocialeOgKulturelleForhold SamfundsfagligeMetoder",
     "Demokrati DetPolitiskeSystemRetsstatOgRettigheder PolitiskePartierOgIdeologier MedierOgPolitik EUOgDanmark "
     "InternationalPolitik VelfærdOgFordeling PrivatøkonomiOgForbrugeradfærd MarkedOgBlandingsøkonomi "
     "Socialisering Kultur SocialDifferentiering Undersøgelsesmetoder Formidling Statistik Informationssøgning"},
    {"spansk",
     "MundtligKommunikation SkriftligKommunikation KulturOgSamfund",
     "Lytning Samtale Præsentation SprogligtFokus Kommunikationsstrategier Sproglæringsstrategier Læsning "
     "Skrivning TeksterOgMedier Kulturforståelse Kulturmøder SpanskSomAdgangTilVerden"},
    {"sundhedogseksualundervisning",
     "SundhedOgTrivsel KønKropOgSeksualitet",
     "Sundhedsfremme Livsstil Levevilkår PersonligeGrænser Relationer Følelser Normer KropOgPubertet:4-10 "
     "Seksualitet:7-10 Rettigheder"},
    {"tysk",
     "MundtligKommunikation SkriftligKommunikation KulturOgSamfund",
     "Lytning Samtale Præsentation SprogligtFokus Kommunikationsstrategier Sproglæringsstrategier Læsning "
     "Skrivning TeksterOgMedier Kulturforståelse Kulturmøder TyskSomAdgangTilVerden"},
    {"uddanelseogjob",
     "PersonligeValg FraUddannelseTilJob Arbejdsliv",
     "MineMål MineMuligheder MineValg:7-10 UddannelseOgJob Information Uddannelseskendskab:4-10 Arbejdsvilkår "
     "Arbejdsmarked:4-10"},
};
// clang-format on

bool isTaughtIn(const QString &phase, int grade)
{
    // Takes what follows the colon: `Planlægning:5-8` gives "5-8", and `Respons` gives an empty
    // text, which means all grades.
    const QString grades = phase.section(':', 1);
    // Both ends belong to the range, so 5-8 admits grades 5 and 8 but neither 4 nor 9. The test
    // for an empty text has to come first, because its missing ends would be read as 0 and no
    // grade from 1 up would pass. For the same reason a single grade has to be written with both
    // ends, as in ":5-5"; with ":5" the upper end would be 0.
    return grades.isEmpty() || (grades.section('-', 0, 0).toInt() <= grade && grade <= grades.section('-', 1).toInt());
}
} // namespace

// Tags are compared exactly, including their case. For `drama` without tags the result is
// Dramaproduktion and Dramaanalyse; with Dramaproduktion set, it is the nine phases from
// KropOgStemme to Teaterformer; with Improvisation set as well, it is empty.
QStringList get(const QStringList &tags, const QString &subjectKey, int grade)
{
    const auto *subject = std::ranges::find_if(curriculum, [&](const Subject &each) { return subjectKey == each.key; });
    // An unknown or empty key gives the same empty list as a finished choice, so a caller cannot
    // tell the two apart by the result.
    if (subject == std::end(curriculum))
        return {};
    QStringList skills = QString(subject->skills).split(' ');
    // One skill is enough to move on to the phases, and it does not narrow them, since the table
    // does not link phases to skills. Skills carry no subject either: KulturOgSamfund, set for
    // `engelsk`, also counts for `tysk`.
    if (std::ranges::none_of(skills, [&](const QString &skill) { return tags.contains(skill); }))
        return skills;

    QStringList offered;
    // The text being split is a temporary that is gone before the first round. The loop still
    // works, because the list owns copies of its parts and lives as long as the loop.
    for (const QString &phase : QString(subject->phases).split(' ')) {
        const QString name = phase.section(':', 0, 0);
        // Tested before the grade, so a phase set earlier ends the choice even where it is not
        // taught: with Algebra (1-6) set, `matematik` offers nothing in grade 8. Phases gathered
        // so far are dropped.
        if (tags.contains(name))
            return {};
        // In grade 5, `historie` leaves out FamilieOgFællesskaber (3-4) but offers Samfund (3-6)
        // and PrincipperForOverblik (5-10). The name goes in without its grades, as the comparison
        // with the tags expects.
        if (isTaughtIn(phase, grade))
            offered.append(name);
    }
    // Keeps the table's order. Every subject has phases without a range, so this list is not
    // empty, whatever the grade.
    return offered;
}

} // namespace vindolo::uvmtags

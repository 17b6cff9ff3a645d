/*
 * Tests the clsDATEN accessor against the project database that ProjectFixture provides. Each test
 * stores rows, points an accessor at a table and a data set with ETABELLE and ESPIDW, and may add
 * a text key with ESPK1 and ESPK1W. It then calls a reader, writer, index, list or delete member
 * and checks the result through column() queries and the message boxes queued on dialogs. The
 * selection is the data-set key, then the text key if one is set, then the SPI list. In that list
 * a column followed by a value filters and orders, and a column without a value only orders.
 */
#include "ExpectError.h"
#include "ProjectFixture.h"
#include "Recordset.h"
#include "clsDATEN.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Data sets 1 (WAND1), 2 (Wand2, active) and 3 (W'3); layer boundaries of
// data set 7; strips 0 to 2 of data set 7 with a left and a right edge each.
class ClsDatenTest : public ProjectFixture {
protected:
    // Data set 7's E3_2 rows are stored in I1 order 2, 0, 1, so the tests can tell selection order
    // from storage order. Data set 8 holds one row that every write to set 7 must leave alone.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        db.run(QStringLiteral(
            "INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (1,'WAND1','erste',0),(2,'Wand2',NULL,1),(3,'W''3','dritte',0);"
            "INSERT INTO E3_2 (ID, I1, Z) VALUES (7,2,4.0),(7,0,0.5),(7,1,2.5),(8,0,9.0);"
            "INSERT INTO E5_2 (ID, I1, I2, XPS) VALUES (7,0,0,1),(7,0,1,2),(7,1,0,3),(7,1,1,4),(7,2,0,5),(7,2,1,6);"));
    }

    // An accessor on table, data set 7.
    std::unique_ptr<clsDATEN> on(const QString& table, std::int32_t id = 7)
    {
        // A fresh accessor per call, owned by the caller, so no table, text key or query from an
        // earlier call carries over.
        auto data = std::make_unique<clsDATEN>();
        data->ETABELLE(table);
        data->ESPIDW(id);
        return data;
    }
};

// A default-built accessor takes the ID of the E1 row with AKT set, here 2. With no active row it
// falls back to 0, table E1 and key column ID.
TEST_F(ClsDatenTest, NewObjectSelectsTheActiveDataSet)
{
    EXPECT_EQ(clsDATEN().ESPIDW(), 2);
    cnn.execute(QStringLiteral("UPDATE E1 SET AKT=0"));
    clsDATEN none;
    EXPECT_EQ(none.ESPIDW(), 0);
    EXPECT_EQ(none.ETABELLE(), QStringLiteral("E1"));
    EXPECT_EQ(none.ESPID(), QStringLiteral("ID"));
}

TEST_F(ClsDatenTest, QueryKeepsItsShapeWithCheckedLiterals)
{
    auto data = on(QStringLiteral("E3_2"));
    // The pair {"I1", 0} both filters and orders, and every key column is appended to the select
    // list after the asked column.
    EXPECT_EQ(data->DTSQL(QStringLiteral("Z"), {"I1", 0}),
              QStringLiteral("SELECT [Z],[ID],[I1] FROM [E3_2] WHERE [ID] = 7 AND [I1]=0 ORDER BY [I1]"));

    // With ESPID cleared, the data-set condition is dropped and the text key alone selects. The
    // quote in W'3 is doubled inside the literal rather than ending it.
    data->ETABELLE(QStringLiteral("E1"));
    data->ESPID(QString());
    data->ESPK1(QStringLiteral("KEN"));
    data->ESPK1W(QStringLiteral("W'3"));
    EXPECT_EQ(data->DTSQL(QStringLiteral("ID")), QStringLiteral("SELECT [ID],[KEN] FROM [E1] WHERE [KEN]='W''3'"));
    std::int32_t id = 0;
    EXPECT_TRUE(data->DTVL(QStringLiteral("ID"), id));
    EXPECT_EQ(id, 3) << "a quote in a text key selects exactly its row, in every data set";
}

TEST_F(ClsDatenTest, SelectionRunsTheRowsItsTextShowsWithTheValuesAsParameters)
{
    db.run(QStringLiteral("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX) VALUES "
                          "(7,1,0,0,'A',1),(7,1,0,1,'A',2),(7,1,1,0,'A',3),(7,2,0,0,'B''X',4),(7,2,0,1,NULL,5),"
                          "(8,1,0,2,'A',6);"));
    // The PX values expected follow from the G2_2 rows. Set 8's row appears only when there is no
    // data-set key. b'x finds B'X, so the text key ignores letter case. An empty text key finds
    // the row whose KEN is NULL. Text index values match integer columns.
    const struct {
        const char* name;
        const char* dataSetKey;
        const char* textKey;
        const char* textValue;
        SPI keys;
        QStringList px;
    } cases[] = {
        {"data set only", "ID", "", "", {"IDOBJEKT", std::nullopt, "LFDNR", std::nullopt, "PKTNR"},
         {"1", "2", "3", "4", "5"}},
        {"index values", "ID", "", "", {"IDOBJEKT", 1, "LFDNR", 0, "PKTNR"}, {"1", "2"}},
        {"text key with a quote", "ID", "KEN", "b'x", {"IDOBJEKT"}, {"4"}},
        {"empty text key", "ID", "KEN", "", {"IDOBJEKT", 2, "PKTNR"}, {"5"}},
        {"index values as text", "ID", "KEN", "a", {"IDOBJEKT", Variant("1"), "LFDNR", Variant("1")}, {"3"}},
        {"index values without a data-set key", "", "", "", {"IDOBJEKT", 1, "LFDNR", 0, "PKTNR"}, {"1", "2", "6"}},
    };
    // One object for all: the text of one call must not serve another.
    auto data = on(QStringLiteral("G2_2"));
    // Each case runs the same selection two ways, through DT's recordset and through the text
    // DTSQL returns, and both must give the same values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->ESPID(QString::fromUtf8(c.dataSetKey));
        data->ESPK1(QString::fromUtf8(c.textKey));
        data->ESPK1W(QString::fromUtf8(c.textValue));
        QStringList run;
        // DT hands back an owned recordset whose column 0 is the asked column.
        for (const std::unique_ptr<Recordset> rs = data->DT(QStringLiteral("PX"), c.keys); !rs->eof(); rs->MoveNext())
            run << rs->value(0).toString();
        EXPECT_EQ(run, c.px);
        EXPECT_EQ(column(data->DTSQL(QStringLiteral("PX"), c.keys)), c.px);
    }
}

// A column name carrying SQL is reported as a column that cannot be read, and z keeps its -1.
TEST_F(ClsDatenTest, NamesAndValuesFromOutsideNeverChangeTheQuery)
{
    auto data = on(QStringLiteral("E3_2"));
    float z = -1;
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral(" kann nicht aus der Spalte Z] FROM [E1]; DROP TABLE [E1]; --"),
                         QStringLiteral("Datenfehler"));
    EXPECT_FALSE(data->DTVS(QStringLiteral("Z] FROM [E1]; DROP TABLE [E1]; --"), z));
    EXPECT_EQ(z, -1);

    // An unknown table is refused the same way, before any row is read.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("kann nicht aus der Spalte Z der Tabelle E99"));
    data->ETABELLE(QStringLiteral("E99"));
    EXPECT_FALSE(data->DTVS(QStringLiteral("Z"), z));

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("kann nicht aus der Spalte Z der Tabelle E3_2"));
    data->ETABELLE(QStringLiteral("E3_2"));
    // An index value holding SQL text fails the read instead of widening it. E1 still existing
    // afterwards shows no statement ran.
    EXPECT_FALSE(data->DTVS(QStringLiteral("Z"), z, {"I1", Variant("0 OR 1=1")}));
    EXPECT_TRUE(cnn.hasTable(QStringLiteral("E1")));
}

// How many rows a writer leaves, and which values.
struct WriteCase {
    const char* name;
    // One element goes through DVTS, more than one through DVTSF.
    std::vector<float> values;
    int dataSet;
    QStringList rows; // Z of data set in I1 order afterwards
};

// Whatever rows the selection held before (three in set 7, one in set 8, none in set 9),
// afterwards it holds exactly one row per value. Missing rows are appended and surplus rows
// deleted.
TEST_F(ClsDatenTest, WriterLeavesOneRowPerValueInSelectionOrder)
{
    const WriteCase cases[] = {
        {"one value into three rows", {7.5f}, 7, {"7,5"}},
        {"one value into none", {7.5f}, 9, {"7,5"}},
        {"three values into three", {1, 2, 3}, 7, {"1", "2", "3"}},
        {"three values into one", {1, 2, 3}, 8, {"1", "2", "3"}},
        {"three values into none", {1, 2, 3}, 9, {"1", "2", "3"}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        cnn.execute(QStringLiteral("DELETE FROM E3_2 WHERE ID=9"));
        auto data = on(QStringLiteral("E3_2"), c.dataSet);
        if (c.values.size() == 1)
            ASSERT_TRUE(data->DVTS(QStringLiteral("Z"), c.values[0], {"I1"}));
        else
            ASSERT_TRUE(data->DVTSF(QStringLiteral("Z"), c.values, {"I1"}));
        EXPECT_EQ(column(QStringLiteral("SELECT Z FROM E3_2 WHERE ID=%1 ORDER BY I1, rowid").arg(c.dataSet)), c.rows);
        // A write removes rows of set 7, so the fixture rows are restored before the next case.
        db.run(QStringLiteral("DELETE FROM E3_2; INSERT INTO E3_2 (ID, I1, Z) VALUES (7,2,4.0),(7,0,0.5),(7,1,2.5),(8,0,9.0);"));
    }
    // The first row in the selection's order takes the single value: here
    // the row with I1 = 0, although it was stored second.
    auto data = on(QStringLiteral("E3_2"));
    // Set 7's rows in I1 order are 0, 1, 2. The single value lands in I1 = 0, and the rows with I1
    // 2 and 1 are deleted.
    ASSERT_TRUE(data->DVTS(QStringLiteral("Z"), 6.0f, {"I1"}));
    EXPECT_EQ(column(QStringLiteral("SELECT I1 FROM E3_2 WHERE ID=7")), QStringList{QStringLiteral("0")});
}

// Five rows and three values: I1 0, 1 and 2 take 10, 11 and 12 in order, and I1 3 and 4 are
// deleted.
TEST_F(ClsDatenTest, ThreeValuesIntoFiveRowsUpdateTheFirstThreeAndDeleteTheRest)
{
    db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (7,3,8),(7,4,9);"));
    auto data = on(QStringLiteral("E3_2"));
    ASSERT_TRUE(data->DVTSF(QStringLiteral("Z"), {10, 11, 12}, {"I1"}));
    EXPECT_EQ(column(QStringLiteral("SELECT I1 || ':' || Z FROM E3_2 WHERE ID=7 ORDER BY I1")),
              (QStringList{"0:10", "1:11", "2:12"}));
}

// Set 4 has no G2_2 row, so the write appends one. It takes ID 4, text key W and the index values
// 10 and 2 from the selection.
TEST_F(ClsDatenTest, AppendedRowCarriesTheKeysOfTheSelection)
{
    auto data = on(QStringLiteral("G2_2"), 4);
    data->ESPK1(QStringLiteral("KEN"));
    data->ESPK1W(QStringLiteral("W"));
    ASSERT_TRUE(data->DVTS(QStringLiteral("PX"), 1.25f, {"IDOBJEKT", 10, "LFDNR", 2, "PKTNR"}));
    EXPECT_EQ(column(QStringLiteral("SELECT ID || '/' || IDOBJEKT || '/' || LFDNR || '/' || PKTNR || '/' || KEN || '/' || PX FROM G2_2")),
              QStringList{QStringLiteral("4/10/2/0/W/1.25")})
        << "PKTNR, named without a value, takes its default";
}

// Only the empty string becomes NULL. A single blank is kept, as the brackets show.
TEST_F(ClsDatenTest, EmptyTextIsStoredAsNullButBlanksAndZeroAsThemselves)
{
    auto data = on(QStringLiteral("E1"), 1);
    ASSERT_TRUE(data->DVTT(QStringLiteral("KOM"), QString()));
    EXPECT_EQ(column(QStringLiteral("SELECT KOM FROM E1 WHERE ID=1")), QStringList{"<Null>"});
    ASSERT_TRUE(data->DVTT(QStringLiteral("KOM"), QStringLiteral(" ")));
    EXPECT_EQ(column(QStringLiteral("SELECT '[' || KOM || ']' FROM E1 WHERE ID=1")), QStringList{"[ ]"});
    auto z = on(QStringLiteral("E3_2"), 8);
    // Zero replaces set 8's 9.0 as the number 0, not as NULL.
    ASSERT_TRUE(z->DVTS(QStringLiteral("Z"), 0.0f));
    EXPECT_EQ(column(QStringLiteral("SELECT Z FROM E3_2 WHERE ID=8")), QStringList{"0"});
}

// Text in a number column is refused with an OK-only box, and set 7 keeps 0.5, 2.5 and 4 in I1
// order.
TEST_F(ClsDatenTest, ValueThatDoesNotFitIsRefusedAndChangesNothing)
{
    auto data = on(QStringLiteral("E3_2"));
    dialogs.expectMsgBox(Dialogs::OK,
                         QStringLiteral("Wert abc kann nicht in die Spalte Z der Tabelle E3_2 gespeichert werden!"),
                         QStringLiteral("Datenfehler"));
    EXPECT_FALSE(data->DVTV(QStringLiteral("Z"), Variant("abc"), {"I1"}));
    EXPECT_EQ(dialogs.shown.back().buttons, Dialogs::OKOnly);
    EXPECT_EQ(column(QStringLiteral("SELECT Z FROM E3_2 WHERE ID=7 ORDER BY I1")), (QStringList{"0,5", "2,5", "4"}));

    // KEN refuses the nine-letter text, and set 1 keeps WAND1.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Werte können nicht in Spalte KEN der Tabelle E1 gespeichert werden!"));
    auto names = on(QStringLiteral("E1"), 1);
    EXPECT_FALSE(names->DVTTF(QStringLiteral("KEN"), {QStringLiteral("NEUNZEICH")}));
    EXPECT_EQ(column(QStringLiteral("SELECT KEN FROM E1 WHERE ID=1")), QStringList{"WAND1"});
}

// In set 5 the first row in I1 order holds a NULL Z, and set 9 has no row at all. Each single
// reader succeeds in both and gives its type's empty value.
TEST_F(ClsDatenTest, SingleReadersGiveTheEmptyValueForNoRowOrNull)
{
    db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (5,0,NULL),(5,1,3);"));
    for (int id : {5, 9}) {
        SCOPED_TRACE(id);
        auto data = on(QStringLiteral("E3_2"), id);
        float z = -1;
        QString text = QStringLiteral("x");
        bool flag = true;
        Variant value(1);
        EXPECT_TRUE(data->DTVS(QStringLiteral("Z"), z, {"I1"}));
        EXPECT_TRUE(data->DTVT(QStringLiteral("Z"), text, {"I1"}));
        EXPECT_TRUE(data->DTVB(QStringLiteral("Z"), flag, {"I1"}));
        EXPECT_TRUE(data->DTVV(QStringLiteral("Z"), value, {"I1"}));
        EXPECT_EQ(z, 0.0f);
        EXPECT_EQ(text, QString());
        EXPECT_FALSE(flag);
        EXPECT_TRUE(value.isEmpty());
    }
    // Set 7's first row in I1 order is I1 = 0, with Z 0.5.
    float z = 0;
    EXPECT_TRUE(on(QStringLiteral("E3_2"))->DTVS(QStringLiteral("Z"), z, {"I1"}));
    EXPECT_FLOAT_EQ(z, 0.5f) << "the first row in the selection's order";
}

// Set 5 has five rows for a three-element array. Element i takes row i, and the NULL at I1 = 1
// leaves its -1. The two rows beyond the array each raise a box; with OK to both the read returns
// true.
TEST_F(ClsDatenTest, ArrayReaderFillsElementsOfItsRowsAndAsksForRowsBeyond)
{
    db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (5,0,1),(5,1,NULL),(5,2,3),(5,3,4),(5,4,5);"));
    auto data = on(QStringLiteral("E3_2"), 5);
    std::vector<float> z{-1, -1, -1};
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Werte der Spalte Z der Tabelle E3_2 können nicht aus der Spalte Z "
                                                     "eingelesen werden!\nFehler in clsDATEN, Nr. 9\n"));
    dialogs.expectMsgBox(Dialogs::OK);
    EXPECT_TRUE(data->DTVSF(QStringLiteral("Z"), z, {"I1"}));
    EXPECT_EQ(z, (std::vector<float>{1, -1, 3})) << "a Null row leaves its element";
    dialogs.verifyConsumed();

    std::vector<float> fresh{-1, -1, -1};
    // Cancel at the first box ends the read with false. The elements already filled before the box
    // keep their values.
    dialogs.expectMsgBox(Dialogs::Cancel);
    EXPECT_FALSE(data->DTVSF(QStringLiteral("Z"), fresh, {"I1"}));
    EXPECT_EQ(fresh, (std::vector<float>{1, -1, 3}));
}

// Set 9 has no rows, so the list stays as it was. Set 5 replaces the whole list with its one
// non-NULL value, skipping the NULL and dropping "alt".
TEST_F(ClsDatenTest, CollectionTakesTheNonNullValuesOrStaysAsItWas)
{
    db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (5,0,NULL),(5,1,3);"));
    std::vector<Variant> items{Variant("alt")};
    EXPECT_TRUE(on(QStringLiteral("E3_2"), 9)->DTVCOL(QStringLiteral("Z"), items, {"I1"}));
    EXPECT_EQ(items, std::vector<Variant>{Variant("alt")});
    EXPECT_TRUE(on(QStringLiteral("E3_2"), 5)->DTVCOL(QStringLiteral("Z"), items, {"I1"}));
    EXPECT_EQ(items, std::vector<Variant>{Variant(3.0f)});
}

// INDEX reports the first and last value of the last key column in selection order, and the row
// count. For example, with I2 = 1 the XPS values are 2, 4 and 6, giving 2, 6 and 3. A data set
// without rows gives zeros.
TEST_F(ClsDatenTest, IndexGivesFirstLastAndRowCount)
{
    const struct {
        const char* name;
        SPI keys;
        std::int16_t mini, maxi, an;
    } cases[] = {
        {"strips: rows with I2 = 0", {"I2", 0, "I1"}, 0, 2, 3},
        {"one column over the data set", {"I1"}, 0, 2, 6},
        {"right edges: greatest distance", {"I2", 1, "XPS"}, 2, 6, 3},
    };
    auto data = on(QStringLiteral("E5_2"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::int16_t mini = -1, maxi = -1, an = -1;
        data->INDEX(mini, maxi, an, c.keys);
        EXPECT_EQ(mini, c.mini);
        EXPECT_EQ(maxi, c.maxi);
        EXPECT_EQ(an, c.an);
    }
    std::int16_t mini = -1, maxi = -1, an = -1;
    on(QStringLiteral("E5_2"), 9)->INDEX(mini, maxi, an, {"I1"});
    EXPECT_EQ(std::tuple(mini, maxi, an), std::tuple(std::int16_t{0}, std::int16_t{0}, std::int16_t{0}));

}

TEST_F(ClsDatenTest, IndexReportsNullsAndTextColumnsItsOwnWay)
{
    // Set 5's first I1 is NULL and cannot be converted, which raises box no. 94. After OK the
    // first value keeps -1, while the last value, 4, and the count, 2, are still set.
    db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (5,NULL,1),(5,4,2);"));
    std::int16_t mini = -1, maxi = -1, an = -1;
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in clsDATEN, Nr. 94"), QStringLiteral("Index"));
    on(QStringLiteral("E3_2"), 5)->INDEX(mini, maxi, an, {"I1"});
    EXPECT_EQ(std::tuple(mini, maxi, an), std::tuple(std::int16_t{-1}, std::int16_t{4}, std::int16_t{2}))
        << "OK goes on after the Null that could not be converted";

    // INDEXV keeps text as Variants. Over all of E1, KEN sorts W'3, WAND1, Wand2, because the
    // apostrophe sorts before letters and capitals before small letters.
    Variant first, last;
    auto names = on(QStringLiteral("E1"));
    names->ESPID(QString());
    names->INDEXV(first, last, an, {"KEN"});
    EXPECT_EQ(first, Variant("W'3"));
    EXPECT_EQ(last, Variant("Wand2"));
    EXPECT_EQ(an, 3);
}

TEST_F(ClsDatenTest, DataSetListsFollowTheNames)
{
    clsDATEN data;
    std::vector<std::int32_t> ids{99};
    // true lists only the active data set. false lists all of them in KEN order: W'3, WAND1,
    // Wand2, that is IDs 3, 1 and 2.
    data.LID(ids, true);
    EXPECT_EQ(ids, std::vector<std::int32_t>{2});
    data.LID(ids, false);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 1, 2}));
    std::vector<QString> names;
    data.LKEN(names, false);
    EXPECT_EQ(names, (std::vector<QString>{"W'3", "WAND1", "Wand2"}));

    cnn.execute(QStringLiteral("DELETE FROM E1"));
    data.LID(ids, false);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 1, 2})) << "an empty table leaves the list";
}

// Only the rows the selection names are deleted, set 8 always stays, and deleting from an empty
// selection still succeeds.
TEST_F(ClsDatenTest, DeletionTakesTheSelectedRowsOnly)
{
    auto data = on(QStringLiteral("E3_2"));
    EXPECT_TRUE(data->LOESCHEN({"I1", 2}));
    EXPECT_EQ(column(QStringLiteral("SELECT I1 FROM E3_2 WHERE ID=7 ORDER BY I1")), (QStringList{"0", "1"}));
    EXPECT_TRUE(on(QStringLiteral("E3_2"), 9)->LOESCHEN());
    EXPECT_TRUE(data->LOESCHEN());
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM E3_2")), QStringList{"8"});

    // Without a data-set key LOESCHEN refuses with a Datenfehler box and deletes nothing.
    dialogs.expectMsgBox(Dialogs::OK, QString(), QStringLiteral("Datenfehler"));
    data->ESPID(QString());
    EXPECT_FALSE(data->LOESCHEN()) << "without a data-set key nothing is deleted";
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM E3_2")), QStringList{"8"});
}

TEST_F(ClsDatenTest, PresetsComeFromTheWorkCopyInDevelopmentMode)
{
    TempDatabase presets(QStringLiteral("vorgabe.sql"), QStringLiteral("VORGABE.mdb"));
    presets.run(QStringLiteral("INSERT INTO OXA_VE1 (IDK, AKVK) VALUES (4, 'Pegel');"));
    Connection cnnV(presets.path());
    // EBOV(true) makes the accessor read from the presets connection placed in
    // context.connectionX_V.
    context.connectionX_V = &cnnV;

    for (const char* folder : {"/opt/oxa/bin", "/home/u/Source/oxa/bin"}) {
        SCOPED_TRACE(folder);
        context.folder = QString::fromUtf8(folder);
        clsDATEN data;
        data.EBOV(true);
        data.ETABELLE(QStringLiteral("OXA_VE1"));
        data.ESPID(QString());
        data.ESPK1(QStringLiteral("AKVK"));
        data.ESPK1W(QStringLiteral("pegel"));
        std::int32_t idk = -1;
        const bool development = QString::fromUtf8(folder).contains(QLatin1String("source"), Qt::CaseInsensitive);
        // A folder whose path contains "source" in any letter case counts as development, and
        // there the read of OXA_VE1 fails with a box. Elsewhere the text key pegel finds Pegel
        // regardless of case.
        if (development)
            dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("kann nicht aus der Spalte IDK der Tabelle OXA_VE1"));
        EXPECT_EQ(data.DTVL(QStringLiteral("IDK"), idk), !development);
        EXPECT_EQ(idk, development ? -1 : 4);
    }
}

TEST_F(ClsDatenTest, OtherProjectDatabaseOpensOnlyByItsBareName)
{
    QTemporaryDir projects;
    context.projektspfad = projects.path();
    context.projekt = QStringLiteral("P1");
    QDir(projects.path()).mkpath(QStringLiteral("P1"));
    TempDatabase other;
    other.run(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (40,'FREMD',1);"));
    QFile::copy(other.path(), projects.filePath(QStringLiteral("P1/oxa.mdb")));

    clsDATEN data;
    bool opened = true;
    // An unknown database name leaves opened false, and reads still go to the work copy, where ID
    // order gives data set 2.
    data.EMDB(QStringLiteral("FEHLT"), opened);
    EXPECT_FALSE(opened);
    std::int32_t id = 0;
    data.DTVL(QStringLiteral("ID"), id, {"ID"});
    EXPECT_EQ(id, 2) << "the work copy stays the object's database";

    // A name holding a path is refused with error 5 and a box that names it.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in clsDATEN, Nr. 5"),
                         QStringLiteral("Datenzugriff - Datenbank ../P1/oxa"));
    data.EMDB(QStringLiteral("../P1/oxa"), opened);
    EXPECT_FALSE(opened);

    // The bare name finds oxa.mdb in the project folder P1. From then on EMDB() returns the name
    // and reads come from that file, as set 40 shows.
    data.EMDB(QStringLiteral("OXA"), opened);
    EXPECT_TRUE(opened) << "file names compare without regard to letter case";
    EXPECT_EQ(data.EMDB(), QStringLiteral("OXA"));
    data.ESPIDW(40);
    QString name;
    data.DTVT(QStringLiteral("KEN"), name);
    EXPECT_EQ(name, QStringLiteral("FREMD"));
}

} // namespace

#pragma once

#include "Variant.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Connection;
class RuntimeError;
class Recordset;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The index columns of one call and the values that narrow the selection to
// them. A column named without a value narrows nothing but orders the rows.
// Callers write them in place: {"I1", i, "I2", 0}.
struct SPI {
    QString SPI1 = {};
    std::optional<Variant> SPI1W = {};
    QString SPI2 = {};
    std::optional<Variant> SPI2W = {};
    QString SPI3 = {};
    std::optional<Variant> SPI3W = {};
    QString SPI4 = {};
    std::optional<Variant> SPI4W = {};
};

// The accessor of one table selection of the project database: a table, a
// data-set key column with its value and up to three text keys. Every member
// moves one column of the selected rows between the database and a variable,
// a control or a grid column. A new object selects the active data set of
// table E1 on the work copy.
class clsDATEN {
public:
    clsDATEN();
    ~clsDATEN();
    clsDATEN(const clsDATEN&) = delete;
    clsDATEN& operator=(const clsDATEN&) = delete;

    // True: the preset database (the work copy in development mode);
    // False: the work copy.
    void EBOV(bool value);
    // Opens another database of the current project, given by its bare file
    // name without ".mdb"; BOMDB tells whether it is now the object's.
    QString EMDB() const;
    void EMDB(const QString& name, bool& BOMDB);

    QString ETABELLE() const { return ETABELLE_; }
    void ETABELLE(const QString& value) { ETABELLE_ = value; }
    QString ESPID() const { return ESPID_; }
    void ESPID(const QString& value) { ESPID_ = value; }
    std::int32_t ESPIDW() const { return ESPIDW_; }
    void ESPIDW(std::int32_t value) { ESPIDW_ = value; }
    QString ESPK1() const { return ESPK1_; }
    void ESPK1(const QString& value) { ESPK1_ = value; }
    QString ESPK1W() const { return ESPK1W_; }
    void ESPK1W(const QString& value) { ESPK1W_ = value; }
    QString ESPK2() const { return ESPK2_; }
    void ESPK2(const QString& value) { ESPK2_ = value; }
    QString ESPK2W() const { return ESPK2W_; }
    void ESPK2W(const QString& value) { ESPK2W_ = value; }
    QString ESPK3() const { return ESPK3_; }
    void ESPK3(const QString& value) { ESPK3_ = value; }
    QString ESPK3W() const { return ESPK3W_; }
    void ESPK3W(const QString& value) { ESPK3W_ = value; }

    // The selection of a call, value column first, ordered by the index
    // columns. Errors are raised to the caller, who owns the result.
    std::unique_ptr<Recordset> DT(const QString& SPV, const SPI& keys = {}) const;
    // The query text of DT's selection, with its values written in. DT runs
    // the same query with the values as parameters.
    QString DTSQL(const QString& SPV, const SPI& keys = {}) const;

    // Control to column.
    bool DFTC(const QString& SPV, QCheckBox& chkX, const SPI& keys = {});
    bool DFTCC(const QString& SPV, QCheckBox& chkX, const SPI& keys = {});
    bool DFTCV(const QString& SPV, QCheckBox& chkX, const SPI& keys = {});
    bool DFTI(const QString& SPV, QListWidget& lstX, const SPI& keys = {});
    bool DFTIL(const QString& SPV, QListWidget& lstX, const SPI& keys = {});
    bool DFTIS(const QString& SPV, QListWidget& lstX, const SPI& keys = {});
    bool DFTL(const QString& SPV, QLabel& lblX, const SPI& keys = {});
    bool DFTLC(const QString& SPV, QLabel& lblX, const SPI& keys = {});
    bool DFTLI(const QString& SPV, QLabel& lblX, const SPI& keys = {});
    bool DFTM(const QString& SPV, QComboBox& cboX, const SPI& keys = {});
    bool DFTML(const QString& SPV, QComboBox& cboX, const SPI& keys = {});
    bool DFTMS(const QString& SPV, QComboBox& cboX, const SPI& keys = {});
    bool DFTMT(const QString& SPV, QComboBox& cboX, const SPI& keys = {});
    bool DFTO(const QString& SPV, QRadioButton& optX, const SPI& keys = {});
    bool DFTOC(const QString& SPV, QRadioButton& optX, const SPI& keys = {});
    bool DFTOV(const QString& SPV, QRadioButton& optX, const SPI& keys = {});
    bool DFTT(const QString& SPV, QLineEdit& txtX, const SPI& keys = {});
    bool DFTTT(const QString& SPV, QLineEdit& txtX, const SPI& keys = {});

    // Column to control.
    bool DTFC(const QString& SPV, QCheckBox& chkX, const SPI& keys = {});
    bool DTFCC(const QString& SPV, QCheckBox& chkX, const SPI& keys = {});
    bool DTFCV(const QString& SPV, QCheckBox& chkX, const SPI& keys = {});
    bool DTFI(const QString& SPV, QListWidget& lstX, const SPI& keys = {});
    bool DTFIL(const QString& SPV, QListWidget& lstX, const SPI& keys = {});
    bool DTFIS(const QString& SPV, QListWidget& lstX, const SPI& keys = {});
    bool DTFL(const QString& SPV, QLabel& lblX, const SPI& keys = {});
    bool DTFLC(const QString& SPV, QLabel& lblX, const SPI& keys = {});
    bool DTFM(const QString& SPV, QComboBox& cboX, const SPI& keys = {});
    bool DTFML(const QString& SPV, QComboBox& cboX, const SPI& keys = {});
    // Appends every non-Null value of the selection (SPI4W is not taken).
    bool DTFMM(const QString& SPV, QComboBox& cboX, const SPI& keys = {});
    bool DTFMS(const QString& SPV, QComboBox& cboX, const SPI& keys = {});
    bool DTFMT(const QString& SPV, QComboBox& cboX, const SPI& keys = {});
    bool DTFO(const QString& SPV, QRadioButton& optX, const SPI& keys = {});
    bool DTFOC(const QString& SPV, QRadioButton& optX, const SPI& keys = {});
    bool DTFOV(const QString& SPV, QRadioButton& optX, const SPI& keys = {});
    bool DTFT(const QString& SPV, QLineEdit& txtX, const SPI& keys = {});
    bool DTFTT(const QString& SPV, QLineEdit& txtX, const SPI& keys = {});

    // Grid columns; SPNR is the grid column as digits. SPI4W is not taken.
    bool DFTF(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const SPI& keys = {});
    bool DFTFM(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const SPI& keys = {});
    bool DTFF(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const SPI& keys, std::int16_t ZNR);
    bool DTFFM(const QString& SPV, FlexGrid& msgFLX, const QString& SPNR, const SPI& keys = {});

    // Variable to column.
    bool DVTA(const QString& SPV, const QDateTime& DTM, const SPI& keys = {});
    bool DVTB(const QString& SPV, bool BO, const SPI& keys = {});
    bool DVTBF(const QString& SPV, const std::vector<bool>& BO, const SPI& keys = {});
    bool DVTT(const QString& SPV, const QString& TXT, const SPI& keys = {});
    bool DVTTF(const QString& SPV, const std::vector<QString>& TXT, const SPI& keys = {});
    bool DVTI(const QString& SPV, std::int16_t I, const SPI& keys = {});
    bool DVTIF(const QString& SPV, const std::vector<std::int16_t>& ZAHLEN, const SPI& keys = {});
    bool DVTL(const QString& SPV, std::int32_t L, const SPI& keys = {});
    bool DVTS(const QString& SPV, float ZAHL, const SPI& keys = {});
    bool DVTSF(const QString& SPV, const std::vector<float>& ZAHLEN, const SPI& keys = {});
    bool DVTD(const QString& SPV, double ZAHL, const SPI& keys = {});
    bool DVTV(const QString& SPV, const Variant& WERT, const SPI& keys = {});

    // Column to variable. No row, or Null, gives the type's empty value;
    // the array readers leave such elements as they were.
    bool DTVA(const QString& SPV, QDateTime& DATUM, const SPI& keys = {});
    bool DTVB(const QString& SPV, bool& BO, const SPI& keys = {});
    bool DTVBF(const QString& SPV, std::vector<bool>& BO, const SPI& keys = {});
    bool DTVT(const QString& SPV, QString& TXT, const SPI& keys = {});
    bool DTVTF(const QString& SPV, std::vector<QString>& ZAHLEN, const SPI& keys = {});
    bool DTVI(const QString& SPV, std::int16_t& I, const SPI& keys = {});
    bool DTVIF(const QString& SPV, std::vector<std::int16_t>& ZAHLEN, const SPI& keys = {});
    bool DTVL(const QString& SPV, std::int32_t& L, const SPI& keys = {});
    bool DTVS(const QString& SPV, float& ZAHL, const SPI& keys = {});
    bool DTVSF(const QString& SPV, std::vector<float>& ZAHLEN, const SPI& keys = {});
    bool DTVD(const QString& SPV, double& ZAHL, const SPI& keys = {});
    bool DTVV(const QString& SPV, Variant& WERT, const SPI& keys = {});
    bool DTVVF(const QString& SPV, std::vector<Variant>& ZAHLEN, const SPI& keys = {});
    // All non-Null values of the selection; a selection without rows leaves X.
    bool DTVCOL(const QString& SPV, std::vector<Variant>& X, const SPI& keys = {});

    // First and last value of the innermost index column given, in ascending
    // order, and the number of rows (SPI4W is not taken). False after the
    // error box of a range that could not be found or does not fit.
    bool INDEX(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const SPI& keys);
    bool INDEXL(std::int32_t& MINI, std::int32_t& MAXI, std::int32_t& AN, const SPI& keys);
    bool INDEXV(Variant& MINI, Variant& MAXI, std::int16_t& AN, const SPI& keys);
    // The data sets of table E1 in the order of their names, all or the
    // active ones; an empty table leaves the list as it was.
    void LID(std::vector<std::int32_t>& ID, bool AKT);
    void LKEN(std::vector<QString>& KEN, bool AKT);
    // Deletes the selected rows.
    bool LOESCHEN(const SPI& keys = {});

private:
    bool SCHREIBEN(const QString& SPV, const std::vector<Variant>& values, const SPI& keys);
    bool LESEN(const QString& SPV, std::vector<Variant>& values, const SPI& keys);

    class QueryText;
    // A condition of a selection: a key column and the value it must hold.
    struct Condition {
        enum class Kind { DataSet, Index, Text };
        Kind kind;
        QString column;
        Variant value;
    };
    // The conditions of a call in the order its query names them: the data
    // set, the values given of the first indexColumns index columns, the
    // text keys.
    std::vector<Condition> conditions(const SPI& keys, int indexColumns = 4) const;
    // The values of the conditions' parameters, in order. An index value
    // that is no number is refused.
    static std::vector<Variant> parameters(const std::vector<Condition>& conditions);
    // The text of a call's selection, value column first, ordered by the
    // index columns; the values of its conditions written in as literals
    // (the text DTSQL shows) or as parameters (the text DT runs).
    QString selection(const QString& SPV, const SPI& keys, const std::vector<Condition>& where, bool literals) const;

    // What shapes the text DT runs: the names in it, which index values are
    // given and which text keys are empty.
    struct Shape {
        QString table, SPV, ESPID;
        QString index[4], texts[3];
        bool indexGiven[4];
        bool textEmpty[3];
        bool operator==(const Shape&) const = default;
    };

    Connection& connection() const;
    // Checks a table or column name against the schema and gives it as the
    // schema spells it, so that no text from outside reaches a query unchecked.
    QString checkedTable() const;
    QString checkedColumn(const QString& table, const QString& column) const;

    bool storeValue(const QString& SPV, const Variant& value, const SPI& keys);
    bool storeArray(const QString& SPV, const std::vector<Variant>& values, const SPI& keys);
    // Reads the first selected row's value; Empty for no row or Null.
    bool readValue(const QString& SPV, Variant& value, const SPI& keys);
    // Reads every selected row into the caller's array through convert.
    template <typename T, typename Convert>
    bool readArray(const QString& SPV, std::vector<T>& target, const SPI& keys, Convert convert);
    // The query of INDEX, INDEXL and INDEXV over the innermost index column,
    // and their common run with its own conversions of values and count.
    std::unique_ptr<Recordset> indexQuery(const SPI& keys) const;
    template <typename T, typename N, typename Value, typename Count>
    bool indexRange(const QString& title, T& MINI, T& MAXI, N& AN, const SPI& keys, Value value, Count count);
    // Shows the first selected row's value through apply, Empty for no row
    // or Null; false after the reading warning when it can't be read.
    template <typename Apply>
    bool zeigen(const QString& SPV, const SPI& keys, Apply apply);
    // The text the error box of the grid members shows before the number.
    QString gridErrorPrefix(const QString& SPV, const FlexGrid& msgFLX, const QString& SPNR,
                            const QString& ending) const;

    Connection* connection_ = nullptr;
    std::unique_ptr<Connection> ownConnection_;
    QString database_;
    QString ESPID_ = QStringLiteral("ID");
    std::int32_t ESPIDW_ = 0;
    QString ESPK1_, ESPK1W_, ESPK2_, ESPK2W_, ESPK3_, ESPK3W_;
    QString ETABELLE_ = QStringLiteral("E1");
    // The texts DT has run, by their shape, for the object's connection:
    // writers are called for the same few columns thousands of times, and
    // building and checking the text took most of their time.
    mutable std::vector<std::pair<Shape, QString>> selections_;
};

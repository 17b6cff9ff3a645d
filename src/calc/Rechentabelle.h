#pragma once

#include "clsDATEN.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// A table the calculation reads or writes. clsDATEN reports a value it can't
// move with a box of its own and gives False; the run must then end, not
// compute on with a value it never read or commit half a set of results.
// Every member therefore turns that False into Abbruch, which the driver
// takes as the end of the run without a second box.
class Rechentabelle {
public:
    // Thrown after a member failed; its box has been shown.
    struct Abbruch {};

    explicit Rechentabelle(const QString& name);

    // The readers tell whether the column held a value: no row, or Null,
    // reads as the type's empty value, which is no input.
    bool DTVT(const QString& SPV, QString& TXT, const SPI& keys = {});
    bool DTVI(const QString& SPV, std::int16_t& I, const SPI& keys = {});
    bool DTVS(const QString& SPV, float& ZAHL, const SPI& keys = {});
    void INDEX(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const SPI& keys);

    void DVTS(const QString& SPV, float ZAHL, const SPI& keys = {});
    // A quantity without a finite value at the data set's limit is stored
    // as Null: it is shown as none, never as a number.
    void DVTS(const QString& SPV, const std::optional<float>& ZAHL, const SPI& keys = {});
    // Coefficients into their columns; those named in ohne have no finite
    // value on the critical plane and are stored as Null.
    void DVTSOHNE(std::initializer_list<std::pair<const char*, float>> SPVZAHL, const QStringList& ohne,
                  const SPI& keys);
    void DVTSF(const QString& SPV, const std::vector<float>& ZAHLEN, const SPI& keys = {});
    void DVTB(const QString& SPV, bool BO, const SPI& keys = {});
    void LOESCHEN();

private:
    Variant lesen(const QString& SPV, const SPI& keys);

    clsDATEN daten_;
};

#pragma once

#include <QStringList>
#include <cstdint>
#include <vector>

class Connection;

// A data set as one whole: its E1 row and every row of the same ID in the
// other data-set tables. New keys, deleting and copying go through here, so
// that each of them reaches every table the schema holds data sets in and
// no data set is left behind in part.
class clsDATENSATZ {
public:
    // The data-set tables of a database: every table whose first column is
    // ID, in the order the schema made them (E1 first in a project database).
    static QStringList TABELLEN(Connection& cnn);

    // The key for a new data set: 1 + the greatest ID of any data-set table,
    // at least 1, so that it never meets rows an older data set left behind.
    // Run-time error 6 when the keys are used up.
    static std::int32_t NEUEID(Connection& cnn);

    // Deletes the data set's rows from every data-set table, all or none.
    static void LOESCHEN(Connection& cnn, std::int32_t ID);

    // How a copy went: the data sets copied, and those not copied (skipped
    // for a key the target already holds, failed, or left when the user
    // ended the copy).
    struct Kopie {
        int kopiert = 0;
        int nichtKopiert = 0;
    };

    // Copies the data sets IDS of source into target, one after the other,
    // each under a new key (NEUEID of the target) and with every row of
    // every data-set table, column by column name; target columns the
    // source lacks stay empty. Each data set is copied whole or not at all.
    // A key the target already holds is asked about: OK skips that data set,
    // Cancel ends the copy. A failure shows the error box: OK goes on with
    // the next data set, Cancel ends the copy.
    static Kopie KOPIEREN(Connection& source, const std::vector<std::int32_t>& IDS, Connection& target);

private:
    // Copies one data set under a new key, in one transaction of the target.
    static void kopiereDatensatz(Connection& source, std::int32_t ID, Connection& target);
};

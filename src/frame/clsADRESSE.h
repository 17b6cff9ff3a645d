#pragma once

#include <QString>

// The maker's address block as the start screen and the about box show it.
// The values are settings of the installation; the maker's name, the
// institution and the town follow the language of the run.
class clsADRESSE {
public:
    QString FIRMA1() const;
    QString FIRMA2() const;
    QString PLZ() const;
    QString STR() const;
    QString VORSITZ() const;
    QString TEL() const;
    QString FAX() const;
    QString EMAIL() const;
    QString URL() const;
};

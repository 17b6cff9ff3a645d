-- Project database OXA.mdb (the empty template beside the program).
--
-- Declared types are the Access type names; the connection layer reads them
-- to convert values and to check text sizes the way the Access engine did.
-- ID is the first column of every data-set table: export and import copy rows
-- by column position, so the column order below is part of the file format.
-- There are no unique keys: a grid save renumbers its rows one at a time, so
-- two rows may share their keys for a moment, and some result writes leave
-- rows with equal keys behind. Index columns default to 0 because a write
-- that only orders by an index column leaves that column unset.
-- Name keys compare without regard to letter case, as they did in Access.

-- Data sets: one row per data set, the active one(s) flagged by AKT.
CREATE TABLE E1 (
    ID      Long,
    KEN     Text(8) COLLATE NOCASE,
    KOM     Text(50),
    AKT     Boolean
);
CREATE INDEX ix_E1 ON E1 (ID);

-- General data of a data set: earth-pressure type, method, mode codes and
-- method parameters (one row).
CREATE TABLE E2 (
    ID      Long,
    ETYP    Text(255),
    MINE    Integer,
    KA      Single,
    BEK     Single,
    DEK     Single,
    BVERF   Text(255),
    NY      Integer,
    MAXDETH Single,
    GEOFL   Text(255),
    GEOSCH  Text(255),
    NVERF   Integer,
    EFR     Single,
    ZKONST  Single,
    NU      Single,
    STLE0   Integer,
    P       Single,
    ZKORR   Single
);
CREATE INDEX ix_E2 ON E2 (ID);

-- Plane surfaces: terrain slope and wall inclination in degrees (one row).
CREATE TABLE E3_1 (
    ID      Long,
    BE      Single,
    AL      Single
);
CREATE INDEX ix_E3_1 ON E3_1 (ID);

-- Soil-layer boundaries, one row per boundary from the top of the wall.
CREATE TABLE E3_2 (
    ID      Long,
    I1      Integer DEFAULT 0,
    Z       Single
);
CREATE INDEX ix_E3_2 ON E3_2 (ID, I1);

-- Wall back polygon of a broken surface; stored and reloaded only.
-- Coordinates are lengths in m like every other length, hence Single.
CREATE TABLE E3_3 (
    ID      Long,
    I1      Integer DEFAULT 0,
    XW      Single,
    ZW      Single
);
CREATE INDEX ix_E3_3 ON E3_3 (ID, I1);

-- Terrain polygon of a broken surface; stored and reloaded only.
-- Coordinates are lengths in m like every other length, hence Single.
CREATE TABLE E3_4 (
    ID      Long,
    I1      Integer DEFAULT 0,
    XG      Single,
    ZG      Single
);
CREATE INDEX ix_E3_4 ON E3_4 (ID, I1);

-- Soil parameters, one row per layer from the top.
CREATE TABLE E4_1 (
    ID      Long,
    I1      Integer DEFAULT 0,
    GAZ     Single,
    GAX     Single,
    C       Single,
    PH      Single,
    AD      Single,
    DE      Single
);
CREATE INDEX ix_E4_1 ON E4_1 (ID, I1);

-- Gravity factor, minimum earth-pressure coefficient and the largest
-- strip-load piece length (one row).
CREATE TABLE E4_2 (
    ID      Long,
    FGA     Single,
    KAHMIN  Single,
    DEXMAX  Single
);
CREATE INDEX ix_E4_2 ON E4_2 (ID);

-- Uniform vertical and horizontal surcharge (one row).
CREATE TABLE E5_1 (
    ID      Long,
    PV      Single,
    PH      Single
);
CREATE INDEX ix_E5_1 ON E5_1 (ID);

-- Strip loads as entered: two rows per strip, I2 0 the left and 1 the right
-- edge.
CREATE TABLE E5_2 (
    ID      Long,
    I1      Integer DEFAULT 0,
    I2      Integer DEFAULT 0,
    XPS     Single,
    PVS     Single,
    PHS     Single
);
CREATE INDEX ix_E5_2 ON E5_2 (ID, I1, I2);

-- Strip loads cut into pieces for the calculation: two rows per piece, SNR
-- the strip the piece comes from.
CREATE TABLE E5_3 (
    ID      Long,
    I1      Integer DEFAULT 0,
    I2      Integer DEFAULT 0,
    XPS     Single,
    PVS     Single,
    PHS     Single,
    SNR     Single
);
CREATE INDEX ix_E5_3 ON E5_3 (ID, I1, I2);

-- Partial safety factors (one row).
CREATE TABLE E6 (
    ID      Long,
    GAGAZ   Single,
    GAGAX   Single,
    GAC     Single,
    GAPH    Single,
    GAA     Single,
    GADE    Single
);
CREATE INDEX ix_E6 ON E6 (ID);

-- Further data-set table that only travels with a data set on export and
-- import.
CREATE TABLE E7 (
    ID      Long
);
CREATE INDEX ix_E7 ON E7 (ID);

-- Calculation state of a data set (results not yet shown) and the display
-- options of the pressure-distribution page (one row).
CREATE TABLE A1 (
    ID      Long,
    BONEU   Boolean,
    BO0     Integer,
    BO1     Integer,
    BO2     Integer,
    BO3     Integer
);
CREATE INDEX ix_A1 ON A1 (ID);

-- Earth-pressure ordinates at the depth points (above and below each point
-- for the plane-slip methods, one per depth step for the general theory).
CREATE TABLE A2 (
    ID      Long,
    OUE     Integer DEFAULT 0,
    I1      Integer DEFAULT 0,
    ZE      Single,
    E       Single,
    EV      Single,
    EH      Single,
    OM      Single
);
CREATE INDEX ix_A2 ON A2 (ID, OUE, I1);

-- Resultant earth-pressure force, its components, depth, lever and
-- inclination (one row).
CREATE TABLE A3 (
    ID      Long,
    ER      Single,
    ERH     Single,
    ERV     Single,
    ZR      Single,
    XR      Single,
    OMR     Single
);
CREATE INDEX ix_A3 ON A3 (ID);

-- Earth-pressure coefficients and slip angle per depth point.
CREATE TABLE A4 (
    ID      Long,
    I1      Integer DEFAULT 0,
    KGZ     Single,
    KGX     Single,
    KV      Single,
    KVS     Single,
    KH      Single,
    KHS     Single,
    KC      Single,
    KAA     Single,
    TH      Single
);
CREATE INDEX ix_A4 ON A4 (ID, I1);

-- Ordinates from self weight, cohesion and uniform loads.
CREATE TABLE A5 (
    ID      Long,
    OUE     Integer DEFAULT 0,
    I1      Integer DEFAULT 0,
    Z       Single,
    EEG     Single,
    EEGV    Single,
    EEGH    Single
);
CREATE INDEX ix_A5 ON A5 (ID, OUE, I1);

-- Pressure figure of each strip-load piece: top and bottom depth and the
-- ordinates there.
CREATE TABLE A6 (
    ID      Long,
    I1      Integer DEFAULT 0,
    ZO      Single,
    ZU      Single,
    ESO     Single,
    ESOV    Single,
    ESOH    Single,
    ESU     Single,
    ESUV    Single,
    ESUH    Single
);
CREATE INDEX ix_A6 ON A6 (ID, I1);

-- General theory, per depth step: earth pressure, slip angle, coefficients
-- and the tension flag.
CREATE TABLE A7 (
    ID      Long,
    I1      Integer DEFAULT 0,
    EA      Single,
    EAH     Single,
    EAV     Single,
    TH      Single,
    KGZ     Single,
    KGX     Single,
    KV      Single,
    KH      Single,
    KVS     Single,
    KHS     Single,
    KC      Single,
    KA      Single,
    QZUG    Boolean
);
CREATE INDEX ix_A7 ON A7 (ID, I1);

-- General theory: samples of the earth pressure over the slip angle.
CREATE TABLE A8 (
    ID      Long,
    I1      Integer DEFAULT 0,
    THG     Single,
    EG      Single,
    QG      Single,
    DRVF    Single,
    DRHF    Single
);
CREATE INDEX ix_A8 ON A8 (ID, I1);

-- At-rest pressure per layer boundary with compaction depth and pressure
-- (the latter on the OUE 0 row).
CREATE TABLE A9 (
    ID      Long,
    OUE     Integer DEFAULT 0,
    I1      Integer DEFAULT 0,
    Z       Single,
    EEGH    Single,
    ZCR     Single,
    EC      Single
);
CREATE INDEX ix_A9 ON A9 (ID, OUE, I1);

-- At-rest pressure from strip loads per strip: per depth step I2 for the
-- general formulas, the approximation triangle otherwise.
CREATE TABLE A10 (
    ID      Long,
    I1      Integer DEFAULT 0,
    I2      Integer DEFAULT 0,
    E0PV    Single,
    E0PH    Single,
    ZE0PV   Single,
    ZE0PH   Single,
    EUPV    Single,
    ZUPV    Single,
    EUPH    Single,
    ZUPH    Single
);
CREATE INDEX ix_A10 ON A10 (ID, I1, I2);

-- Resulting at-rest pressure figure as the pressure-distribution page
-- computed it.
CREATE TABLE A11 (
    ID      Long,
    OUE     Integer DEFAULT 0,
    I1      Integer DEFAULT 0,
    ZE0S    Single,
    E0S     Single
);
CREATE INDEX ix_A11 ON A11 (ID, OUE, I1);

-- Further data-set tables that only travel with a data set on export and
-- import.
CREATE TABLE P1 (
    ID      Long
);
CREATE INDEX ix_P1 ON P1 (ID);

CREATE TABLE P2 (
    ID      Long
);
CREATE INDEX ix_P2 ON P2 (ID);

CREATE TABLE P3 (
    ID      Long
);
CREATE INDEX ix_P3 ON P3 (ID);

CREATE TABLE P4 (
    ID      Long
);
CREATE INDEX ix_P4 ON P4 (ID);

CREATE TABLE P5 (
    ID      Long
);
CREATE INDEX ix_P5 ON P5 (ID);

-- Plot settings, one row per data set and picture: axis directions, margins,
-- world ranges and scales.
CREATE TABLE G0 (
    ID       Long,
    IDOBJEKT Integer DEFAULT 0,
    OX       Integer,
    OY       Integer,
    RL       Single,
    RR       Single,
    RO       Single,
    RU       Single,
    XMIN     Single,
    XMAX     Single,
    YMIN     Single,
    YMAX     Single,
    MYMX     Single,
    MX       Single,
    MY       Single,
    MSP      Single
);
CREATE INDEX ix_G0 ON G0 (ID, IDOBJEKT);

-- Stored texts of a picture, drawn in world coordinates.
CREATE TABLE G1 (
    ID       Long,
    IDOBJEKT Integer DEFAULT 0,
    KEN      Integer DEFAULT 0,
    LFDNR    Integer DEFAULT 0,
    SA       Text(255),
    SG       Integer,
    SF       Boolean,
    SU       Boolean,
    SK       Boolean,
    FB       Long,
    XP       Single,
    YP       Single,
    TXT      Text(255),
    WI       Integer,
    ARX      Integer,
    ARY      Integer
);
CREATE INDEX ix_G1 ON G1 (ID, IDOBJEKT, KEN, LFDNR);

-- Stored polylines of a picture: pen and point-symbol settings; the points
-- are in G2_2.
CREATE TABLE G2_1 (
    ID        Long,
    IDOBJEKT  Integer DEFAULT 0,
    KEN       Integer DEFAULT 0,
    LFDNR     Integer DEFAULT 0,
    TXT       Text(255),
    LA        Integer,
    FB        Long,
    LB        Single,
    PSTYP     Integer,
    PSIT      Integer,
    PNR       Integer,
    LAGETEXT  Integer,
    LAGEPFEIL Integer
);
CREATE INDEX ix_G2_1 ON G2_1 (ID, IDOBJEKT, KEN, LFDNR);

-- Points of the stored polylines, numbered from 0 within each polyline.
CREATE TABLE G2_2 (
    ID       Long,
    IDOBJEKT Integer DEFAULT 0,
    LFDNR    Integer DEFAULT 0,
    PKTNR    Integer DEFAULT 0,
    KEN      Text(255) COLLATE NOCASE,
    PX       Single,
    PY       Single
);
CREATE INDEX ix_G2_2 ON G2_2 (ID, IDOBJEKT, LFDNR, PKTNR);

-- Stored circle arcs of a picture, angles in degrees.
CREATE TABLE G3 (
    ID        Long,
    IDOBJEKT  Integer DEFAULT 0,
    KEN       Integer DEFAULT 0,
    LFDNR     Integer DEFAULT 0,
    LA        Integer,
    FB        Long,
    LB        Single,
    MPX       Single,
    MPY       Single,
    R         Single,
    AL1       Single,
    AL2       Single,
    LAGEPFEIL Integer
);
CREATE INDEX ix_G3 ON G3 (ID, IDOBJEKT, KEN, LFDNR);

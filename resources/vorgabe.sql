-- Preset database VORGABE.mdb: import configurations for measurement files.
-- Declared types are the Access type names; the connection layer reads them
-- to convert values and to check text sizes. The tables have no data-set key:
-- a configuration is found by its name, its entries by the configuration key.

-- Import configurations: name, cycle length, date and time patterns, header
-- and separators of the measurement file.
CREATE TABLE OXA_VE1 (
    IDK      Long,
    AKVK     Text(255) COLLATE NOCASE,
    ZL       Integer,
    DATUM    Text(255),
    UHRZEIT  Text(255),
    KENZ1NR  Text(255),
    KENZ1KZ  Text(255),
    TZS      Text(255),
    TZZ      Text(255)
);
CREATE INDEX ix_OXA_VE1 ON OXA_VE1 (IDK);

-- Import entries of a configuration: which position of a cycle goes into
-- which grid column and how it is converted. POSITION is a place within a
-- cycle, a small whole number like MNR; empty means the entry imports nothing.
CREATE TABLE OXA_VE2 (
    IDK      Long,
    MNR      Integer DEFAULT 0,
    SPALTE   Text(255),
    POSITION Integer,
    PRAEFIX  Text(255),
    SUFFIX   Text(255),
    FAKTOR   Single,
    FORMAT   Text(255)
);
CREATE INDEX ix_OXA_VE2 ON OXA_VE2 (IDK, MNR);

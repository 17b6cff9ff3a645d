-- Archive database ARCHIV.mdb, shared with the frame program of the family.
-- Declared types are the Access type names; the connection layer reads them
-- to convert values and to check text sizes.

-- Hand-off with the frame program: one row per user naming the
-- program the user works in and the project it was started for. The user
-- name is compared without regard to letter case, as it was in Access.
CREATE TABLE ADMIN (
    BENUTZER     Text(255) COLLATE NOCASE,
    PROG         Text(255),
    PROJEKTSPFAD Text(255),
    PROJEKT      Text(255),
    BEARBEITER   Text(255)
);
CREATE INDEX ix_ADMIN ON ADMIN (BENUTZER);

-- Schema of an object storage database, run once when the file is created.
-- (cid, name) is unique in both storage tables: a second insert of a key fails.
BEGIN TRANSACTION;
CREATE TABLE ObjectStorage (
    cid INTEGER NOT NULL,
    name TEXT NOT NULL,
    version INTEGER NOT NULL DEFAULT 0,
    blob BLOB,
    PRIMARY KEY (cid, name)
);
CREATE TABLE ObjectStorageMetaData (
    cid INTEGER NOT NULL,
    name TEXT NOT NULL,
    version INTEGER NOT NULL DEFAULT 0,
    blob BLOB,
    PRIMARY KEY (cid, name)
);
CREATE TABLE ObjectStorageConfig (
    key TEXT NOT NULL PRIMARY KEY,
    val TEXT
);
INSERT INTO ObjectStorageConfig (key, val) VALUES ('DatabaseVersion', '0');
COMMIT;

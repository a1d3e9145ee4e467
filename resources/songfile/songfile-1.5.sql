-- The song file, version 1.5: the tables and their fields in the order every
-- reader relies on (fields are read and written by position).
CREATE TABLE "Song list" (
    "Song" TEXT,
    "Author" TEXT,
    "Record ID" INTEGER,
    "Unused" TEXT,
    "Copyright" TEXT,
    "Publisher" TEXT,
    "Stanza 1" TEXT,
    "Stanza 2" TEXT,
    "Stanza 3" TEXT,
    "Stanza 4" TEXT,
    "Stanza 5" TEXT,
    "Stanza 6" TEXT,
    "Stanza 7" TEXT,
    "Stanza 8" TEXT,
    "Stanza 9" TEXT,
    "Stanza 10" TEXT,
    "Stanza 11" TEXT,
    "Stanza 12" TEXT,
    "Stanza 13" TEXT,
    "Stanza 14" TEXT,
    "Play order" TEXT,
    "Refrain 1" TEXT,
    "Refrain 2" TEXT,
    "Refrain 3" TEXT,
    "Refrain 4" TEXT,
    "Refrain 5" TEXT,
    "Bridge 1" TEXT,
    "Bridge 2" TEXT,
    "Bridge 3" TEXT,
    "Bridge 4" TEXT,
    "Bridge 5" TEXT,
    "Version" INTEGER DEFAULT 1,
    "Spare" TEXT,
    "Song category" TEXT,
    "Key" TEXT,
    "Operator notes" TEXT,
    "Song setup" TEXT,
    "Use default setup" TEXT,
    "Format" TEXT
)
;
CREATE INDEX "Song" ON "Song list" ("Song" COLLATE NOCASE)
;
CREATE TABLE "Record ID tracking" (
    "Last record ID" TEXT
)
;
CREATE TABLE "Useage tracking data" (
    "Song name" TEXT,
    "Date used" TEXT,
    "Time used" TEXT,
    "Type use" TEXT,
    "Copies" INTEGER
)
;
CREATE INDEX "Song name" ON "Useage tracking data" ("Song name")
;

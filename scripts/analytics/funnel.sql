-- The player funnel per stage and per hunting stage from the analytics lines
-- (the envelope's fields: engine/services/analytics/event_envelope.h), the
-- same rows as `pawdo-sim report --json`.
--
-- Input: a table or view `lines(install VARCHAR, seq BIGINT, name VARCHAR)`,
-- one row per line that has an envelope. run-funnel.mjs makes it from JSON
-- lines with DuckDB; on a column store (ClickHouse, a warehouse) point it at
-- the uploaded lines. Output: one row per (kind, stage) with kind 'stage' or
-- 'hunt', the number as stored (the game shows it + 1), and the players who
-- reached, started, cleared, cleared at the first try and gave up there, and
-- the median of their attempts up to and with their first clear.
--
-- A player's order is their seq. Reached: started, cleared or skipped the
-- stage, or cleared or skipped the one before. Gave up: the player's furthest
-- stage reached, neither cleared nor skipped. Attempts: starts since the last
-- skip before the first clear, at least 1.
WITH split AS (
    SELECT install, seq,
           regexp_extract(name, '^(.*[^0-9])([0-9]+)$', 1) AS prefix,
           regexp_extract(name, '^(.*[^0-9])([0-9]+)$', 2) AS digits
    FROM lines
    WHERE install IS NOT NULL
),
events AS (
    -- Numbered names as the game writes them: no leading zero, within 32 bits.
    SELECT install, seq,
           CASE WHEN prefix IN ('StartH', 'ClearH') THEN 'hunt' ELSE 'stage' END AS kind,
           CASE WHEN prefix IN ('Start', 'StartH') THEN 'start'
                WHEN prefix IN ('Clear', 'ClearH') THEN 'clear' ELSE 'skip' END AS what,
           CAST(digits AS BIGINT) AS stage
    FROM split
    WHERE prefix IN ('Start', 'Clear', 'Skip', 'StartH', 'ClearH')
      AND digits <> '' AND (digits = '0' OR digits NOT LIKE '0%') AND length(digits) <= 10
      AND CAST(digits AS BIGINT) <= 2147483647
),
per_stage AS (
    SELECT install, kind, stage,
           bool_or(what = 'start') AS started,
           bool_or(what = 'clear') AS cleared,
           bool_or(what = 'skip') AS skipped,
           min(seq) FILTER (WHERE what = 'clear') AS first_clear
    FROM events
    GROUP BY install, kind, stage
),
last_skip AS (
    SELECT p.install, p.kind, p.stage, p.first_clear,
           coalesce(max(e.seq) FILTER (WHERE e.what = 'skip' AND e.seq < p.first_clear), -1) AS last_skip
    FROM per_stage p
    JOIN events e USING (install, kind, stage)
    WHERE p.cleared
    GROUP BY p.install, p.kind, p.stage, p.first_clear
),
attempts AS (
    SELECT l.install, l.kind, l.stage,
           greatest(count(*) FILTER (WHERE e.what = 'start' AND e.seq > l.last_skip AND e.seq < l.first_clear),
                    1) AS attempts
    FROM last_skip l
    JOIN events e USING (install, kind, stage)
    GROUP BY l.install, l.kind, l.stage
),
reached AS (
    SELECT install, kind, stage FROM per_stage
    UNION
    SELECT install, kind, stage + 1 FROM per_stage WHERE (cleared OR skipped) AND stage < 2147483647
),
furthest AS (
    SELECT install, kind, max(stage) AS stage FROM reached GROUP BY install, kind
)
SELECT r.kind, r.stage,
       count(*) AS reached,
       count(*) FILTER (WHERE p.started) AS started,
       count(*) FILTER (WHERE p.cleared) AS cleared,
       count(*) FILTER (WHERE a.attempts = 1) AS first_try,
       count(*) FILTER (WHERE f.stage IS NOT NULL AND NOT coalesce(p.cleared OR p.skipped, false)) AS gave_up,
       coalesce(median(a.attempts), 0) AS median_attempts
FROM reached r
LEFT JOIN per_stage p USING (install, kind, stage)
LEFT JOIN attempts a USING (install, kind, stage)
LEFT JOIN furthest f USING (install, kind, stage)
GROUP BY r.kind, r.stage
ORDER BY r.kind DESC, r.stage;

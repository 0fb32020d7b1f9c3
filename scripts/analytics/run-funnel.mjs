// The player funnel of funnel.sql over analytics logs on DuckDB, printed as
// JSON in the shape `pawdo-sim report --json` writes.
//   node run-funnel.mjs [--threads N] LOG|FOLDER ...
// Folders are searched for *.jsonl files. The file list reaches DuckDB as a
// bound parameter, never as SQL text.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { DuckDBInstance, listValue } from '@duckdb/node-api';

function logFiles(path) {
  if (!statSync(path).isDirectory()) return [path];
  return readdirSync(path, { recursive: true })
    .map((name) => join(path, name))
    .filter((file) => file.endsWith('.jsonl') && statSync(file).isFile())
    .sort();
}

const args = process.argv.slice(2);
let threads = null;
const paths = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--threads' && /^[1-9][0-9]*$/.test(args[i + 1] ?? '')) threads = args[++i];
  else paths.push(args[i]);
}
if (paths.length === 0) {
  console.error('usage: node run-funnel.mjs [--threads N] LOG|FOLDER ...');
  process.exit(2);
}
const files = paths.flatMap(logFiles);
if (files.length === 0) {
  console.error(`run-funnel: no *.jsonl logs in ${paths.join(' ')}`);
  process.exit(1);
}

const instance = await DuckDBInstance.create(':memory:', threads ? { threads } : {});
const db = await instance.connect();
// Lines without an envelope have no install: funnel.sql leaves them out. A line
// that is not JSON (a torn last line) is skipped, as the report skips it.
await db.run(
  `CREATE TEMP TABLE lines AS SELECT install, seq, name FROM read_json($files, format = 'newline_delimited',
     columns = {install: 'VARCHAR', seq: 'BIGINT', name: 'VARCHAR'}, ignore_errors = true)`,
  { files: listValue(files) });
const sql = readFileSync(join(fileURLToPath(new URL('.', import.meta.url)), 'funnel.sql'), 'utf8');
const rows = (await db.runAndReadAll(sql)).getRowObjectsJS();
const players = (await db.runAndReadAll('SELECT count(DISTINCT install) AS n FROM lines WHERE install IS NOT NULL'))
  .getRowObjectsJS()[0].n;

const asRow = (r) => ({
  stage: Number(r.stage), reached: Number(r.reached), started: Number(r.started), cleared: Number(r.cleared),
  first_try: Number(r.first_try), gave_up: Number(r.gave_up), median_attempts: Number(r.median_attempts),
});
const funnel = {
  players: Number(players),
  stages: rows.filter((r) => r.kind === 'stage').map(asRow),
  hunts: rows.filter((r) => r.kind === 'hunt').map(asRow),
};
console.log(JSON.stringify(funnel, null, 1));

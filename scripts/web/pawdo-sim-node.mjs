// Runs the web build's pawdo-sim under node, with the arguments of the
// native one: node --no-experimental-fetch pawdo-sim-node.mjs [PAWDO_SIM_JS] -- ARGS...
// Its exit status is the program's.
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const split = args.indexOf('--');
const program = path.resolve(split > 0 ? args[0] : path.join(here, '../../build/web/app/pawdo-sim.js'));
const programArgs = split >= 0 ? args.slice(split + 1) : args;

// The program reads its arguments from process.argv after the script's own name.
process.argv = [process.argv[0], program, ...programArgs];
createRequire(import.meta.url)(program);

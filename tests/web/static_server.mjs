// The browser test's server is the one web.sh serves with: precompressed
// files by Accept-Encoding, so the test counts the bytes a real host sends.
export { serve } from '../../scripts/web/static_server.mjs';

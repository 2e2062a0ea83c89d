// scripts/web --serve: the page's folder on 127.0.0.1:PORT until Ctrl-C.
import {serve} from './browser.mjs';

const [folder, port] = process.argv.slice(2);
const server = await serve(folder, Number(port));
console.log(`${server.url}/fivebanners.html`);

// Drives the built zarvel-mcp through the official MCP client over stdio, in a temporary HOME.
// Usage: node run.mjs <zarvel-mcp> <data.json>
import assert from "node:assert/strict";
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

let sdk;
try {
    sdk = {
        ...(await import("@modelcontextprotocol/sdk/client/index.js")),
        ...(await import("@modelcontextprotocol/sdk/client/stdio.js")),
    };
} catch (error) {
    console.error(`The MCP SDK is not installed: run scripts/setup.sh (npm ci in tests/mcp_e2e). ${error.message}`);
    process.exit(1);
}

const [server, dataFile] = process.argv.slice(2);
if (!server || !dataFile) {
    console.error("usage: node run.mjs <zarvel-mcp> <data.json>");
    process.exit(2);
}

const home = mkdtempSync(join(tmpdir(), "zarvel-mcp-e2e-"));
const dataHome = join(home, ".local", "share");
const configHome = join(home, ".config");
mkdirSync(join(dataHome, "Zarvel"), { recursive: true });
mkdirSync(configHome, { recursive: true });
copyFileSync(dataFile, join(dataHome, "Zarvel", "data.json"));
writeFileSync(join(configHome, "com.tarnwick.zarvel.json"), JSON.stringify({ mcpEnabled: true }));

const transport = new sdk.StdioClientTransport({
    command: server,
    args: [],
    env: { HOME: home, XDG_DATA_HOME: dataHome, XDG_CONFIG_HOME: configHome, PATH: process.env.PATH ?? "" },
    stderr: "pipe",
});
let stderr = "";
transport.stderr?.on("data", (chunk) => (stderr += chunk));
const client = new sdk.Client({ name: "zarvel-e2e", version: "1.0.0" });

try {
    await client.connect(transport);
    assert.equal(client.getServerVersion()?.name, "zarvel");

    const { tools } = await client.listTools();
    assert.deepEqual(
        tools.map((tool) => tool.name),
        ["list_apps", "list_keywords", "keyword_history", "check_rank", "top_apps_for_keyword", "app_reviews",
            "metadata_history"],
    );

    const apps = await client.callTool({ name: "list_apps", arguments: {} });
    assert.ok(!apps.isError);
    assert.deepEqual(apps.content, [
        {
            type: "text",
            text: "111 · Notes Pro · iphone · Tarn Labs\n222 · Mac Notes · mac · \n333 ·  · iphone · Nameless Ltd",
        },
    ]);

    const keywords = await client.callTool({ name: "list_keywords", arguments: { country: "TR" } });
    assert.equal(
        keywords.content[0].text,
        "uygulama | kelime | ülke | sıra | değişim | popülerlik | zorluk\n" +
            "Notes Pro | notes | tr | #12 | -3 | ~- | -\n" +
            "Mac Notes | todo | tr | 200+ | - | ~- | -",
    );

    assert.equal(stderr, "", "the server wrote to standard error");
    console.log("zarvel-mcp end to end: 1 passed, 0 failed");
} finally {
    await client.close();
    rmSync(home, { recursive: true, force: true });
}

package com.mervo.assets;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.parsers.ParserConfigurationException;
import org.w3c.dom.Element;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;
import org.w3c.dom.Text;
import org.xml.sax.SAXException;

/**
 * One SVG source with its repetitions and colours worked out. Each svg element directly under the
 * root is a frame, named by its id; everything else there is a definition that the frames may use.
 */
final class Sheet {
    record Frame(String name, int width, int height, String markup) {}

    private static final String EACH = "each";

    private final Palette palette;
    private final StringBuilder definitions = new StringBuilder();
    private final List<Frame> frames = new ArrayList<>();

    Sheet(Path file, Palette palette) throws IOException {
        this.palette = palette;
        try {
            Element root = parse(file);
            for (Node child = root.getFirstChild(); child != null; child = child.getNextSibling()) {
                if (child instanceof Element element && element.getTagName().equals("svg")) {
                    copiesOf(element, Map.of()).forEach(variables -> addFrame(element, variables));
                } else {
                    write(child, Map.of(), definitions);
                }
            }
        } catch (ContentException error) {
            throw error.at(file);
        }
    }

    String definitions() {
        return definitions.toString();
    }

    List<Frame> frames() {
        return frames;
    }

    private static Element parse(Path file) throws IOException {
        try {
            return DocumentBuilderFactory.newDefaultInstance()
                    .newDocumentBuilder()
                    .parse(file.toFile())
                    .getDocumentElement();
        } catch (ParserConfigurationException | SAXException error) {
            throw new ContentException(error.getMessage());
        }
    }

    private static List<Map<String, String>> copiesOf(Element element, Map<String, String> outer) {
        return element.hasAttribute(EACH) ? Repetition.rows(element.getAttribute(EACH), outer) : List.of(outer);
    }

    private void addFrame(Element element, Map<String, String> variables) {
        String name = fill(element.getAttribute("id"), variables) + ".png";
        StringBuilder markup = new StringBuilder();
        writeCopy(element, variables, markup);
        try {
            int width = Integer.parseInt(fill(element.getAttribute("width"), variables));
            int height = Integer.parseInt(fill(element.getAttribute("height"), variables));
            frames.add(new Frame(name, width, height, markup.toString()));
        } catch (NumberFormatException error) {
            throw new ContentException(name + " needs a width and a height in whole pixels");
        }
    }

    private void write(Node node, Map<String, String> outer, StringBuilder out) {
        if (node instanceof Element element) {
            copiesOf(element, outer).forEach(variables -> writeCopy(element, variables, out));
        } else if (node instanceof Text text) {
            out.append(fill(text.getData(), outer));
        }
    }

    private void writeCopy(Element element, Map<String, String> variables, StringBuilder out) {
        out.append('<').append(element.getTagName());
        NamedNodeMap attributes = element.getAttributes();
        for (int i = 0; i < attributes.getLength(); i++) {
            String name = attributes.item(i).getNodeName();
            // A frame's id is only its name, and must not hide a definition that shares it.
            boolean isFrameName = name.equals("id") && element.getTagName().equals("svg");
            if (!name.equals(EACH) && !isFrameName) {
                String value = fill(attributes.item(i).getNodeValue(), variables);
                out.append(' ').append(name).append("=\"").append(value).append('"');
            }
        }
        out.append('>');
        for (Node child = element.getFirstChild(); child != null; child = child.getNextSibling()) {
            write(child, variables, out);
        }
        out.append("</").append(element.getTagName()).append('>');
    }

    private String fill(String text, Map<String, String> variables) {
        return palette.apply(Repetition.substitute(text, variables))
                .replace("&", "&amp;")
                .replace("<", "&lt;")
                .replace("\"", "&quot;");
    }
}

// Namespaces, nested classes, a struct and protected members.
namespace geo {

class Shape {
public:
    int id;
    virtual ~Shape() {}
    virtual double Area() const { return 0; }

    class Style {
    public:
        unsigned int color;
        void Reset() { color = 0; }
    };

protected:
    int m_hidden;
    void Touch() {}
};

struct Point {
    int px;
    int Sum() { return px; }
};

}  // namespace geo

class Canvas {
    int m_private;
public:
    static int Count() { return 0; }
    void Draw(geo::Shape *shape, int (*filter)(int) = 0) {}
};
